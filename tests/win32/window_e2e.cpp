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
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "controlids.h"
#include "core/characterlists.h"
#include "core/datetimetext.h"
#include "core/listloading.h"
#include "core/namegenerator.h"
#include "core/platform/widetext.h"
#include "look.h"
#include "remotewindow.h"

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
    EXPECT_EQ(frame.right - frame.left, 623);
    EXPECT_EQ(frame.bottom - frame.top, 408);
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - 623) / 2);
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - 408) / 2);
    EXPECT_EQ(textOf(program.window), L"Tavelin宝宝起名软件 v1.1        [Tavelin科技]");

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

struct ControlCase {
    const char *what;
    int id;
    int parent;  // 0 for the main window
    RECT place;
    const wchar_t *text;  // none for the date box, whose text follows the regional settings
    bool visible;
    bool enabled;
    std::optional<bool> checked;
    friend std::ostream &operator<<(std::ostream &os, const ControlCase &c) { return os << c.what; }
};

constexpr RECT at(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

class InitialControl : public testing::TestWithParam<ControlCase> {};

TEST_P(InitialControl, StandsInItsPlaceInItsState) {
    const ControlCase &expected = GetParam();
    const HWND shown = control(expected.id);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(GetParent(shown), expected.parent == 0 ? program.window : control(expected.parent));
    const RECT place = placeInParent(shown);
    EXPECT_TRUE(EqualRect(&place, &expected.place))
        << place.left << "," << place.top << " " << place.right - place.left << "x"
        << place.bottom - place.top;
    if (expected.text != nullptr) {
        EXPECT_EQ(textOf(shown), expected.text);
    }
    EXPECT_EQ(IsWindowVisible(shown) != 0, expected.visible);
    EXPECT_EQ(IsWindowEnabled(shown) != 0, expected.enabled);
    if (expected.checked) {
        EXPECT_EQ(checked(expected.id), *expected.checked);
    }
}

std::vector<ControlCase> initialControls() {
    using namespace ids;
    std::vector<ControlCase> cases = {
        // clang-format off
        {"picture1", pictureBox, 0, at(0, 0, 623, 408), L"", true, true, {}},
        {"statusbar1", statusBar, 0, at(1, 387, 621, 20), nullptr, true, true, {}},
        {"transparentLabel2", titleLabel, pictureBox, at(196, 10, 368, 47), L"Tavelin宝宝起名软件", true, true, {}},
        {"button2", closeButton, pictureBox, at(598, 0, 24, 24), L"", true, true, {}},
        {"group1", groupBox(1), pictureBox, at(255, 90, 182, 118), L"宝宝资料：", true, true, {}},
        {"group2", groupBox(2), pictureBox, at(437, 90, 168, 118), L"起名选择：", true, true, {}},
        {"group3", groupBox(3), pictureBox, at(255, 247, 350, 135), L"", false, true, {}},
        {"superButton1", startButton, pictureBox, at(282, 211, 300, 40), L"开 始 起 名", true, true, {}},
        {"hyperlink1", hyperlink, pictureBox, at(66, 355, 139, 17), L"Tavelin软件：tavelin.cn", true, true, {}},
        {"label1", label(1), groupBox(1), at(21, 20, 48, 24), L"宝宝姓：", true, true, {}},
        {"edit1", editBox(1), groupBox(1), at(69, 22, 71, 20), L"", true, true, {}},
        {"label2", label(2), groupBox(1), at(8, 51, 58, 24), L"宝宝性别：", true, true, {}},
        {"radio1", radioButton(1), groupBox(1), at(70, 53, 31, 24), L"男", true, true, true},
        {"radio2", radioButton(2), groupBox(1), at(108, 53, 31, 24), L"女", true, true, false},
        {"label3", label(3), groupBox(1), at(8, 83, 58, 24), L"宝宝生日：", true, true, {}},
        {"date1", birthdayBox, groupBox(1), at(68, 84, 107, 20), nullptr, true, true, {}},
        {"check1", checkBox(1), groupBox(2), at(11, 20, 70, 24), L"取单字名", true, true, true},
        {"check3", checkBox(3), groupBox(2), at(91, 20, 70, 24), L"五行风水", true, true, false},
        {"check2", checkBox(2), groupBox(2), at(11, 50, 70, 24), L"取双字名", true, true, false},
        {"check4", checkBox(4), groupBox(2), at(91, 49, 70, 24), L"易经八卦", true, true, false},
        {"label4", label(4), groupBox(2), at(10, 82, 72, 24), L"指定中间字：", true, true, {}},
        {"edit4", editBox(4), groupBox(2), at(86, 84, 70, 20), L"", true, false, {}},
        // clang-format on
    };
    // The result labels stand in their group, which is hidden, in slot order down the columns.
    int number = 5;
    for (int left : {6, 75, 145, 214, 282}) {
        for (int top : {13, 44, 74, 104}) {
            cases.push_back({"",
                             resultLabel(number - 4),
                             groupBox(3),
                             at(left, top, 63, 24),
                             L"",
                             false,
                             true,
                             {}});
            ++number;
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Controls, InitialControl, testing::ValuesIn(initialControls()),
                         [](const testing::TestParamInfo<ControlCase> &info) {
                             return *info.param.what
                                        ? std::string(info.param.what)
                                        : "label" + std::to_string(info.param.id - ids::label(0));
                         });

TEST(Window, StatusBarHasSixPartsWithTheirTextsAndBorders) {
    RemoteBuffer edges(program.process.hProcess, 6 * sizeof(int));
    ASSERT_EQ(SendMessageW(control(ids::statusBar), SB_GETPARTS, 6, edges.address()), 6);
    std::vector<int> rightEdges(6);
    edges.read(rightEdges.data(), 6 * sizeof(int));
    EXPECT_EQ(rightEdges, (std::vector<int>{66, 166, 232, 432, 537, 620}));
    const std::map<int, StatusPart> fixed = {{0, {L"当前日期：", false}},
                                             {2, {L"当前时间：", false}},
                                             {4, {L"公司：Tavelin软件", true}},
                                             {5, {L"作者：林晓禾", true}}};
    for (const auto &[part, expected] : fixed) {
        EXPECT_EQ(statusPart(part).text, expected.text) << "part " << part;
        EXPECT_EQ(statusPart(part).sunken, expected.sunken) << "part " << part;
    }
    for (int part : {1, 3})
        EXPECT_FALSE(statusPart(part).sunken) << "part " << part;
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
    static const ListStores stores = [] {
        ListStores loaded;
        LineSequence featured;
        LineSequence common;
        loadAllLists(std::nullopt, loaded, featured, common);
        return loaded;
    }();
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
        const std::wstring common = caption.substr(caption.size() - 1);
        EXPECT_TRUE(characters.common.contains(common));
        if (featured) {
            ASSERT_EQ(caption.size(), 3u);
            const std::wstring first = caption.substr(1, 1);
            ASSERT_TRUE(characters.meanings.contains(first));
            ASSERT_TRUE(tips.contains(label));
            EXPECT_TRUE(characters.meanings.at(first).contains(tips.at(label)));
        } else {
            EXPECT_EQ(caption.substr(1, caption.size() - 2), run.middle);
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
                         [](const testing::TestParamInfo<RunCase> &info) {
                             return std::string(info.param.what);
                         });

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
