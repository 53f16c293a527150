// The real program under test, driven from this process with window messages as an
// accessibility client would drive it: one start for every test here, ended by the close button
// in the last one. GoogleTest runs the plain tests first, then the parameterised suites in the
// order of their TEST_P, so every test leaves the options as the program starts with them, and
// the end is a parameterised suite defined last. The program's path comes in TAVELIN_NAMER_EXE.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../core/builtinstores.h"
#include "../core/casename.h"
#include "controlids.h"
#include "controltable.h"
#include "core/characterlists.h"
#include "core/datetimetext.h"
#include "core/namegenerator.h"
#include "core/platform/widetext.h"
#include "core/windowdesign.h"
#include "look.h"
#include "remotewindow.h"

namespace namer::design {

// A control of the design is named by its name in a failure message.
void PrintTo(const Control &control, std::ostream *os) {
    *os << control.name;
}

}  // namespace namer::design

namespace namer::win32 {
namespace {

using namespace std::chrono_literals;

constexpr wchar_t mainWindowClass[] = L"TavelinNamerMainWindow";

struct Program {
    PROCESS_INFORMATION process{};
    HWND window = nullptr;
    std::filesystem::path localAppData;
};

Program program;

// Starts the program with a local application data folder of its own.
class ProgramEnvironment : public testing::Environment {
public:
    void SetUp() override {
        const wchar_t *exe = _wgetenv(L"TAVELIN_NAMER_EXE");
        ASSERT_NE(exe, nullptr) << "TAVELIN_NAMER_EXE names no program";
        program.localAppData = std::filesystem::temp_directory_path() /
                               (L"namer-e2e-" + std::to_wstring(GetCurrentProcessId()));
        std::filesystem::remove_all(program.localAppData);
        std::filesystem::create_directories(program.localAppData);
        ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", program.localAppData.c_str()), 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + std::wstring(exe) + L"\"";
        ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &program.process));
        program.window = waitForWindow(program.process.dwProcessId, mainWindowClass, L"", 30s);
        ASSERT_NE(program.window, nullptr) << "the main window never showed";
    }

    void TearDown() override {
        if (WaitForSingleObject(program.process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(program.process.hProcess, 99);
        CloseHandle(program.process.hThread);
        CloseHandle(program.process.hProcess);
        std::filesystem::remove_all(program.localAppData);
    }
};

HWND control(int id) {
    return findControl(program.window, id);
}

bool checked(int id) {
    return SendMessageW(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void click(int id) {
    SendMessageW(control(id), BM_CLICK, 0, 0);
}

void setText(int id, const std::wstring &text) {
    SendMessageW(control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring text(int id) {
    return textOf(control(id));
}

struct StatusPart {
    std::wstring text;
    bool sunken;
};

StatusPart statusPart(int part) {
    RemoteBuffer buffer(program.process.hProcess, 1024);
    const auto result = static_cast<DWORD>(
        SendMessageW(control(ids::statusBar), SB_GETTEXTW, part, buffer.address()));
    std::wstring text(LOWORD(result), L'\0');
    buffer.read(text.data(), text.size() * sizeof(wchar_t));
    return {text, (HIWORD(result) & SBT_NOBORDERS) == 0};
}

HWND tooltipWindow() {
    return waitForWindow(program.process.dwProcessId, TOOLTIPS_CLASSW, L"", 5s, false);
}

// The text of every tool of the shared tooltip window, by the control it stands for.
std::map<HWND, std::wstring> tooltips() {
    const HWND tips = tooltipWindow();
    std::map<HWND, std::wstring> texts;
    constexpr std::size_t textOffset = 256;
    constexpr std::size_t textBytes = 8192;
    RemoteBuffer buffer(program.process.hProcess, textOffset + textBytes);
    const auto count = SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.lpszText = reinterpret_cast<wchar_t *>(buffer.address(textOffset));
        const std::wstring blank(textBytes / sizeof(wchar_t), L'\0');
        buffer.write(&tool, sizeof tool);
        buffer.write(blank.data(), textBytes, textOffset);
        if (!SendMessageW(tips, TTM_ENUMTOOLSW, static_cast<WPARAM>(index), buffer.address()))
            continue;
        buffer.read(&tool, sizeof tool);
        std::wstring text(textBytes / sizeof(wchar_t), L'\0');
        buffer.read(text.data(), textBytes, textOffset);
        text.resize(text.find(L'\0'));
        texts[reinterpret_cast<HWND>(tool.uId)] = text;
    }
    return texts;
}

std::wstring wide(const GbkText &text) {
    return platform::wideFromGbk(text);
}

// --- The window as it starts ---------------------------------------------------------------

TEST(Window, IsABorderlessPopupCentredOnThePrimaryScreen) {
    RECT frame{};
    GetWindowRect(program.window, &frame);
    EXPECT_EQ(frame.right - frame.left, design::windowWidth);
    EXPECT_EQ(frame.bottom - frame.top, design::windowHeight);
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - design::windowWidth) / 2);
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - design::windowHeight) / 2);
    EXPECT_EQ(textOf(program.window), platform::wideFromUtf8(design::windowTitle));

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(program.window, GWL_STYLE));
    EXPECT_TRUE(style & WS_POPUP);
    for (DWORD absent : {DWORD{WS_CAPTION}, DWORD{WS_THICKFRAME}, DWORD{WS_SYSMENU},
                         DWORD{WS_MINIMIZEBOX}, DWORD{WS_MAXIMIZEBOX}, DWORD{WS_BORDER}})
        EXPECT_FALSE(style & absent) << std::hex << absent;
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(program.window, GWL_EXSTYLE));
    EXPECT_TRUE(exStyle & WS_EX_APPWINDOW) << "the window needs a taskbar button";
    EXPECT_FALSE(exStyle & WS_EX_TOPMOST);
}

// The icon resource offers a picture of its own for each of the eight sizes.
TEST(Window, ProgramIconHasEightSizes) {
    const HMODULE exe = LoadLibraryExW(_wgetenv(L"TAVELIN_NAMER_EXE"), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(exe, nullptr);
    const HRSRC group =
        FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    auto *directory = static_cast<BYTE *>(LockResource(LoadResource(exe, group)));
    std::set<int> chosen;
    for (int size : {16, 24, 32, 48, 64, 72, 96, 128})
        chosen.insert(LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR));
    EXPECT_EQ(chosen.size(), 8u);
    FreeLibrary(exe);
}

class InitialControl : public testing::TestWithParam<design::Control> {};

// The date box's text follows the regional settings, and the status bar's parts are checked
// below; every other control shows its designed text.
TEST_P(InitialControl, StandsInItsPlaceInItsState) {
    const design::Control &designed = GetParam();
    const int id = controlId(designed.name);
    const HWND shown = control(id);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(GetParent(shown),
              designed.parent.empty() ? program.window : control(controlId(designed.parent)));
    const RECT place = placeInParent(shown);
    const RECT expected{designed.place.left, designed.place.top, designed.place.right(),
                        designed.place.bottom()};
    EXPECT_TRUE(EqualRect(&place, &expected))
        << place.left << "," << place.top << " " << place.right - place.left << "x"
        << place.bottom - place.top;
    if (designed.kind != design::Kind::dateBox && designed.kind != design::Kind::statusBar) {
        EXPECT_EQ(textOf(shown), platform::wideFromUtf8(designed.text));
    }
    // A control inside the hidden result group is not visible, whatever its own state.
    const bool inHiddenGroup = designed.parent == "分组框3";
    EXPECT_EQ(IsWindowVisible(shown) != 0, designed.visible && !inHiddenGroup);
    EXPECT_EQ(IsWindowEnabled(shown) != 0, designed.enabled);
    if (designed.kind == design::Kind::checkBox || designed.kind == design::Kind::radioButton) {
        EXPECT_EQ(checked(id), designed.checked);
    }
    // Of a group of radio buttons the platform keeps only the checked one a Tab stop; the arrow
    // keys move within the group.
    const bool tabStop = designed.kind == design::Kind::radioButton
                             ? designed.tabStop && designed.checked
                             : designed.tabStop;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(shown, GWL_STYLE));
    EXPECT_EQ((style & WS_TABSTOP) != 0, tabStop);
}

INSTANTIATE_TEST_SUITE_P(Design, InitialControl, testing::ValuesIn(design::controls()),
                         [](const testing::TestParamInfo<design::Control> &info) {
                             return "control" + std::to_string(controlId(info.param.name));
                         });

TEST(Window, StatusBarHasSixPartsWithTheirTextsAndBorders) {
    constexpr int parts = design::statusPartCount;
    RemoteBuffer edges(program.process.hProcess, parts * sizeof(int));
    ASSERT_EQ(SendMessageW(control(ids::statusBar), SB_GETPARTS, parts, edges.address()), parts);
    std::vector<int> rightEdges(parts);
    edges.read(rightEdges.data(), parts * sizeof(int));
    int right = 0;
    for (int part = 0; part < parts; ++part) {
        const design::StatusPart &designed = design::statusParts()[part];
        right += designed.width;
        EXPECT_EQ(rightEdges[part], right) << "part " << part;
        EXPECT_EQ(statusPart(part).sunken, designed.sunken) << "part " << part;
        // Parts 1 and 3 show the date and the time by now.
        if (!designed.text.empty()) {
            EXPECT_EQ(statusPart(part).text, platform::wideFromUtf8(designed.text))
                << "part " << part;
        }
    }
}

TEST(Window, DateBoxShowsTodayAndTheStartButtonsCarryTheirTips) {
    RemoteBuffer chosen(program.process.hProcess, sizeof(SYSTEMTIME));
    ASSERT_EQ(SendMessageW(control(ids::birthdayBox), DTM_GETSYSTEMTIME, 0, chosen.address()),
              GDT_VALID);
    SYSTEMTIME date{};
    chosen.read(&date, sizeof date);
    SYSTEMTIME today{};
    GetLocalTime(&today);
    EXPECT_EQ((std::vector<int>{date.wYear, date.wMonth, date.wDay}),
              (std::vector<int>{today.wYear, today.wMonth, today.wDay}));
    // The whole date shows, without its weekday, left of the drop-down button in the window's
    // font.
    const std::wstring shown = text(ids::birthdayBox);
    EXPECT_NE(shown.find(std::to_wstring(today.wYear)), std::wstring::npos) << shown.size();
    EXPECT_EQ(shown.find(L"星期"), std::wstring::npos) << shown.size();
    const Look look;
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, look.controlFont.get());
    SIZE size{};
    GetTextExtentPoint32W(screen, shown.c_str(), static_cast<int>(shown.size()), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    RECT field{};
    GetClientRect(control(ids::birthdayBox), &field);
    EXPECT_LE(size.cx, field.right - GetSystemMetrics(SM_CXVSCROLL));

    const auto tipStyle = GetWindowLongPtrW(tooltipWindow(), GWL_STYLE);
    EXPECT_EQ(tipStyle & (TTS_BALLOON | TTS_ALWAYSTIP | TTS_NOPREFIX),
              TTS_BALLOON | TTS_ALWAYSTIP | TTS_NOPREFIX);
    EXPECT_EQ(GetWindow(tooltipWindow(), GW_OWNER), nullptr);
    EXPECT_EQ(tooltips(),
              (std::map<HWND, std::wstring>{{control(ids::closeButton), L"关闭软件."},
                                            {control(ids::startButton), L"开始起名字."}}));
}

// Read off the screen: the date box keeps the platform's window colour, while a label beside it
// stands on the panel's golden yellow.
TEST(Window, DateBoxHasThePlatformsColourAndTheLabelsThePanels) {
    const struct {
        int id;
        COLORREF colour;
    } cases[] = {{ids::birthdayBox, GetSysColor(COLOR_WINDOW)}, {ids::label(1), panelColour}};
    for (const auto &expected : cases) {
        // A corner of the client area, inside any border and clear of the text, as the screen
        // shows it.
        POINT corner{1, 1};
        ClientToScreen(control(expected.id), &corner);
        COLORREF colour = CLR_INVALID;
        EXPECT_TRUE(waitUntil(
            [&] {
                const HDC screen = GetDC(nullptr);
                colour = GetPixel(screen, corner.x, corner.y);
                ReleaseDC(nullptr, screen);
                return colour == expected.colour;
            },
            5s))
            << expected.id << ": 0x" << std::hex << colour << " instead of 0x" << expected.colour;
    }
}

TEST(Window, WritesTheFourListFilesIntoTheLocalApplicationData) {
    for (ListId id : allLists()) {
        const CharacterList &list = characterList(id);
        const std::filesystem::path file =
            program.localAppData / "tavelin-namer" / std::string(list.fileName);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(bytes, list.bytes) << list.fileName;
    }
}

// Keys go through the event loop as typed keys would: Esc and Enter in the surname box close
// nothing and change nothing.
TEST(Window, EscAndEnterCloseNothing) {
    const HWND surname = control(ids::editBox(1));
    SetForegroundWindow(program.window);
    const std::wstring before = textOf(surname);
    for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
        PostMessageW(surname, WM_KEYDOWN, key, 1);
        PostMessageW(surname, WM_KEYUP, key, 0xC0000001);
    }
    // Posted messages are taken in order: once a character posted after the keys shows, the
    // keys have been handled. Twice, since the characters that the keys make are posted later.
    for (const std::wstring marker : {L"x", L"xy"}) {
        PostMessageW(surname, WM_CHAR, marker.back(), 1);
        ASSERT_TRUE(waitUntil([&] { return textOf(surname) == before + marker; }, 20s));
    }
    setText(ids::editBox(1), before);
    EXPECT_EQ(WaitForSingleObject(program.process.hProcess, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(IsWindowVisible(program.window));
    EXPECT_FALSE(IsWindowVisible(control(ids::groupBox(3))));
}

// --- The option interlock ------------------------------------------------------------------

struct OptionStep {
    const char *what;
    int clicked;
    std::wstring typedAfter;  // typed into 编辑框4 after the click, when enabled
    bool oneCharacter;
    bool twoCharacters;
    bool middleEnabled;
    std::wstring middle;
};

TEST(OptionInterlock, KeepsExactlyOneModeCheckedAndTheMiddleBoxInStep) {
    using ids::checkBox;
    const std::vector<OptionStep> steps = {
        {"two", checkBox(2), L"宝", false, true, true, L"宝"},
        {"twoAgain", checkBox(2), L"", false, true, true, L"宝"},
        {"one", checkBox(1), L"", true, false, false, L""},
        {"oneAgain", checkBox(1), L"", true, false, false, L""},
        {"twoComesBackEmpty", checkBox(2), L"", false, true, true, L""},
        {"oneAtLast", checkBox(1), L"", true, false, false, L""},
    };
    for (const OptionStep &step : steps) {
        SCOPED_TRACE(step.what);
        click(step.clicked);
        if (!step.typedAfter.empty())
            setText(ids::editBox(4), step.typedAfter);
        EXPECT_EQ(checked(checkBox(1)), step.oneCharacter);
        EXPECT_EQ(checked(checkBox(2)), step.twoCharacters);
        EXPECT_EQ(IsWindowEnabled(control(ids::editBox(4))) != 0, step.middleEnabled);
        EXPECT_EQ(text(ids::editBox(4)), step.middle);
        EXPECT_FALSE(checked(checkBox(3)));
        EXPECT_FALSE(checked(checkBox(4)));
    }
}

TEST(OptionInterlock, ChoosingTheOtherSexClearsTheFirst) {
    click(ids::radioButton(2));
    EXPECT_FALSE(checked(ids::radioButton(1)));
    EXPECT_TRUE(checked(ids::radioButton(2)));
    click(ids::radioButton(1));
    EXPECT_TRUE(checked(ids::radioButton(1)));
    EXPECT_FALSE(checked(ids::radioButton(2)));
}

// 编辑框4 holds at most 4 bytes of GbkText: two Chinese characters or four ASCII ones.
TEST(OptionInterlock, MiddleBoxTakesFourBytesTypedOrPasted) {
    click(ids::checkBox(2));
    const HWND middle = control(ids::editBox(4));
    for (wchar_t typed : std::wstring(L"宝宝起a"))
        SendMessageW(middle, WM_CHAR, typed, 0);
    EXPECT_EQ(text(ids::editBox(4)), L"宝宝");

    setText(ids::editBox(4), L"");
    for (wchar_t typed : std::wstring(L"abcde"))
        SendMessageW(middle, WM_CHAR, typed, 0);
    EXPECT_EQ(text(ids::editBox(4)), L"abcd");

    setText(ids::editBox(4), L"");
    const std::wstring pasted = L"起名软件\r\n第二行";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    std::copy_n(pasted.c_str(), pasted.size() + 1, static_cast<wchar_t *>(GlobalLock(data)));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
    SendMessageW(middle, WM_PASTE, 0, 0);
    EXPECT_EQ(text(ids::editBox(4)), L"起名");
    click(ids::checkBox(1));
}

// --- Naming runs ---------------------------------------------------------------------------

// The characters the built-in lists offer, and the meanings of each featured one.
struct ListCharacters {
    std::set<std::wstring> common;
    std::map<std::wstring, std::set<std::wstring>> meanings;
};

ListCharacters listCharacters(bool boy) {
    static const ListStores stores = builtInStores();
    ListCharacters characters;
    const ListStore &common = stores[boy ? ListId::ahz : ListId::nhz];
    for (int32_t row = 0; row < common.rowCount(); ++row)
        characters.common.insert(wide(common.getCell(row, 1).value_or(GbkText())));
    const ListStore &featured = stores[boy ? ListId::azz : ListId::nzz];
    for (int32_t row = 0; row < featured.rowCount(); ++row)
        characters.meanings[wide(featured.getCell(row, 1).value_or(GbkText()))].insert(
            wide(featured.getCell(row, 2).value_or(GbkText())));
    return characters;
}

struct RunCase {
    const char *what;
    bool boy;
    bool twoCharacters;
    std::wstring middle;
    friend std::ostream &operator<<(std::ostream &os, const RunCase &c) { return os << c.what; }
};

class NamingRun : public testing::TestWithParam<RunCase> {};

// Runs in the order below, so that each run that attaches no meaning follows one that did: its
// labels must lose those meanings.
TEST_P(NamingRun, FillsTwentyLabelsWithNamesFromTheListsAndTheirMeanings) {
    const RunCase &run = GetParam();
    click(run.boy ? ids::radioButton(1) : ids::radioButton(2));
    click(run.twoCharacters ? ids::checkBox(2) : ids::checkBox(1));
    setText(ids::editBox(4), run.middle);
    setText(ids::editBox(1), L"  张 ");
    click(ids::startButton);

    EXPECT_EQ(text(ids::editBox(1)), L"张");
    EXPECT_TRUE(IsWindowVisible(control(ids::groupBox(3))));
    const ListCharacters characters = listCharacters(run.boy);
    const bool featured = run.twoCharacters && run.middle.empty();
    const std::map<HWND, std::wstring> tips = tooltips();
    for (int32_t slot = 1; slot <= resultSlotCount; ++slot) {
        const HWND label = control(ids::resultLabel(slot));
        const std::wstring caption = textOf(label);
        SCOPED_TRACE(testing::Message()
                     << "slot " << slot << ": " << platform::utf8FromWide(caption));
        ASSERT_EQ(caption.substr(0, 1), L"张");
        // The common character comes last, and is all that follows the first given character
        // or the middle one: a line of a list may hold more than one character ("风 " in ahz).
        const std::wstring given = caption.substr(1);
        if (featured) {
            const std::wstring first = given.substr(0, 1);
            ASSERT_TRUE(characters.meanings.contains(first));
            ASSERT_TRUE(tips.contains(label));
            EXPECT_TRUE(characters.meanings.at(first).contains(tips.at(label)));
            EXPECT_TRUE(characters.common.contains(given.substr(1)));
        } else {
            ASSERT_EQ(given.substr(0, run.middle.size()), run.middle);
            EXPECT_TRUE(characters.common.contains(given.substr(run.middle.size())));
            EXPECT_FALSE(tips.contains(label)) << "a meaning that no longer belongs";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, NamingRun,
                         testing::Values(RunCase{"featuredBoy", true, true, L""},
                                         RunCase{"oneCharacterBoy", true, false, L""},
                                         RunCase{"featuredGirl", false, true, L""},
                                         RunCase{"fixedMiddleGirl", false, true, L"宝宝"},
                                         RunCase{"oneCharacterGirl", false, false, L""},
                                         RunCase{"fixedMiddleBoy", true, true, L"文"}),
                         CaseName());

class MissingSurname : public testing::TestWithParam<std::wstring> {};

// The box is task-modal: the window takes no input while it is shown. The start button's click
// is posted, since the handler returns only once the box is closed.
TEST_P(MissingSurname, ShowsTheMessageBoxAndChangesNoName) {
    click(ids::checkBox(1));
    const std::wstring before = text(ids::resultLabel(1));
    setText(ids::editBox(1), GetParam());
    PostMessageW(control(ids::startButton), BM_CLICK, 0, 0);
    const HWND box = waitForWindow(program.process.dwProcessId, L"#32770", L"出错啦：", 10s);
    ASSERT_NE(box, nullptr) << "no message box";
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    EXPECT_TRUE(waitUntil([] { return !IsWindowEnabled(program.window); }, 10s))
        << "the box is not task-modal";
    bool textShown = false;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        textShown = textShown || textOf(child) == L"没有添写宝宝的姓氏.";
        const auto style = GetWindowLongPtrW(child, GWL_STYLE);
        if ((style & SS_TYPEMASK) == SS_ICON) {
            EXPECT_EQ(SendMessageW(child, STM_GETICON, 0, 0), 0) << "an icon";
        }
    }
    EXPECT_TRUE(textShown);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(waitUntil([box] { return !IsWindow(box); }, 10s));
    EXPECT_TRUE(IsWindowEnabled(program.window));
    EXPECT_EQ(text(ids::resultLabel(1)), before);
}

INSTANTIATE_TEST_SUITE_P(Surnames, MissingSurname,
                         testing::Values(std::wstring(L"\u3000 "), std::wstring(L"a")));

// --- The clock -----------------------------------------------------------------------------

std::pair<std::wstring, std::wstring> clockTexts(const SYSTEMTIME &now) {
    const std::wstring whole =
        wide(dateTimeText({now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond}));
    const size_t day = whole.find(L'日');
    return {whole.substr(0, day + 1), whole.substr(day + 1)};
}

TEST(Clock, ShowsTheDateAndTheTimeAfterATick) {
    // A tick has come at least once a second since the window showed.
    ASSERT_TRUE(waitUntil([] { return !statusPart(3).text.empty(); }, 20s));
    SYSTEMTIME before{};
    GetLocalTime(&before);
    const std::wstring date = statusPart(1).text;
    const std::wstring time = statusPart(3).text;
    std::set<std::pair<std::wstring, std::wstring>> possible;
    FILETIME start{};
    SystemTimeToFileTime(&before, &start);
    ULARGE_INTEGER moment{{start.dwLowDateTime, start.dwHighDateTime}};
    for (int second = -3; second <= 5; ++second) {
        ULARGE_INTEGER shifted = moment;
        shifted.QuadPart += static_cast<ULONGLONG>(second) * 10000000;  // 100 ns units
        const FILETIME at{shifted.LowPart, shifted.HighPart};
        SYSTEMTIME local{};
        FileTimeToSystemTime(&at, &local);
        possible.insert(clockTexts(local));
    }
    std::set<std::wstring> dates;
    std::set<std::wstring> times;
    for (const auto &[d, t] : possible) {
        dates.insert(d);
        times.insert(t);
    }
    EXPECT_TRUE(dates.contains(date)) << platform::utf8FromWide(date);
    EXPECT_TRUE(times.contains(time)) << platform::utf8FromWide(time);
}

// --- The end -------------------------------------------------------------------------------

class Ending : public testing::TestWithParam<int> {};

TEST_P(Ending, TheCloseButtonEndsTheProgramWithStatusZero) {
    PostMessageW(control(ids::closeButton), BM_CLICK, 0, 0);
    ASSERT_EQ(WaitForSingleObject(program.process.hProcess, 15000), WAIT_OBJECT_0);
    DWORD status = 1;
    GetExitCodeProcess(program.process.hProcess, &status);
    EXPECT_EQ(status, 0u);
}

INSTANTIATE_TEST_SUITE_P(Last, Ending, testing::Values(0));

}  // namespace
}  // namespace namer::win32

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new namer::win32::ProgramEnvironment);
    return RUN_ALL_TESTS();
}
