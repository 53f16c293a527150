// The real program under test, driven from this process with window messages as an
// accessibility client would drive it: one start for every test here, ended by the close button
// in the last one. GoogleTest runs the plain tests first, then the parameterised suites in the
// order of their TEST_P, so every test leaves the options as the program starts with them, and
// the end is a parameterised suite defined last. The program's path comes in TAVELIN_NAMER_EXE,
// the screen's dots per inch in TAVELIN_SCREEN_DPI (96 when unset): every place is checked at
// that scale.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "dpi.h"
#include "dpiscale.h"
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

// The program that the tests drive.
Program program;

// Starts the program, with the local application data folder that the environment gives it, and
// waits for its window.
void startProgram(Program &started) {
    const wchar_t *exe = _wgetenv(L"TAVELIN_NAMER_EXE");
    ASSERT_NE(exe, nullptr) << "TAVELIN_NAMER_EXE names no program";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + std::wstring(exe) + L"\"";
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &started.process));
    started.window = waitForWindow(started.process.dwProcessId, mainWindowClass, L"", 30s);
    ASSERT_NE(started.window, nullptr) << "the main window never showed";
}

// Starts the program with a local application data folder of its own.
class ProgramEnvironment : public testing::Environment {
public:
    void SetUp() override {
        program.localAppData = std::filesystem::temp_directory_path() /
                               (L"namer-e2e-" + std::to_wstring(GetCurrentProcessId()));
        std::filesystem::remove_all(program.localAppData);
        std::filesystem::create_directories(program.localAppData);
        ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", program.localAppData.c_str()), 0);
        startProgram(program);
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

// The scale the test runs at, as the screen is set up for it.
UINT screenDpi() {
    const wchar_t *dpi = _wgetenv(L"TAVELIN_SCREEN_DPI");
    return dpi != nullptr ? static_cast<UINT>(std::wcstoul(dpi, nullptr, 10)) : designDpi;
}

// A length of the design at dpi, unrounded.
double exactlyScaled(int designPixels, UINT dpi) {
    return designPixels * static_cast<double>(dpi) / designDpi;
}

// How far a place at dpi may lie from the design's multiplied by the scale: at 100 % not at all,
// at another scale a pixel, since a place is rounded in its parent and the parent's in its own.
double placeTolerance(UINT dpi) {
    return dpi == designDpi ? 0.0 : 1.0;
}

// Each edge of the control's place in its parent lies within the tolerance of the design's edge
// multiplied by the scale.
void expectScaledPlace(const design::Control &designed, UINT dpi) {
    const RECT place = placeInParent(control(controlId(designed.name)));
    const design::Rect &edges = designed.place;
    const std::pair<LONG, int> pairs[] = {{place.left, edges.left},
                                          {place.top, edges.top},
                                          {place.right, edges.right()},
                                          {place.bottom, edges.bottom()}};
    for (const auto &[shown, designedEdge] : pairs) {
        EXPECT_NEAR(shown, exactlyScaled(designedEdge, dpi), placeTolerance(dpi))
            << designed.name << " at " << dpi << " dpi: " << place.left << "," << place.top << " "
            << place.right - place.left << "x" << place.bottom - place.top;
    }
}

void expectScaledStatusParts(UINT dpi) {
    constexpr int parts = design::statusPartCount;
    RemoteBuffer edges(program.process.hProcess, parts * sizeof(int));
    ASSERT_EQ(SendMessageW(control(ids::statusBar), SB_GETPARTS, parts, edges.address()), parts);
    std::vector<int> rightEdges(parts);
    edges.read(rightEdges.data(), parts * sizeof(int));
    int right = 0;
    for (int part = 0; part < parts; ++part) {
        right += design::statusParts()[part].width;
        EXPECT_NEAR(rightEdges[part], exactlyScaled(right, dpi), placeTolerance(dpi))
            << "part " << part;
    }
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

// The Windows version that Wine reports, as the kernel gives it to any program, by Wine's name
// for it ("win7", "win10" …); empty for another.
std::wstring reportedWindows() {
    using GetVersion = LONG(WINAPI *)(OSVERSIONINFOW *);
    const auto getVersion = reinterpret_cast<GetVersion>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (getVersion == nullptr || getVersion(&version) != 0)
        return L"";
    const std::map<std::pair<DWORD, DWORD>, std::wstring> names = {
        {{6, 1}, L"win7"}, {{6, 2}, L"win8"}, {{6, 3}, L"win81"}, {{10, 0}, L"win10"}};
    const auto name = names.find({version.dwMajorVersion, version.dwMinorVersion});
    return name == names.end() ? L"" : name->second;
}

// The Wine prefix's settings took: the screen has the scale the test is run for, and Wine
// reports the Windows version asked for.
TEST(Window, RunsOnTheScreenAndTheWindowsAskedFor) {
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX)), screenDpi());
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(windowDpi(program.window), screenDpi());
    if (const wchar_t *asked = _wgetenv(L"TAVELIN_WINDOWS_VERSION")) {
        EXPECT_EQ(reportedWindows(), asked);
    }
}

TEST(Window, IsABorderlessPopupOfTheScaledSizeCentredOnThePrimaryScreen) {
    RECT frame{};
    GetWindowRect(program.window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    EXPECT_NEAR(width, exactlyScaled(design::windowWidth, screenDpi()),
                placeTolerance(screenDpi()));
    EXPECT_NEAR(height, exactlyScaled(design::windowHeight, screenDpi()),
                placeTolerance(screenDpi()));
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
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
    expectScaledPlace(designed, screenDpi());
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

std::string controlCaseName(const testing::TestParamInfo<design::Control> &info) {
    return "control" + std::to_string(controlId(info.param.name));
}

INSTANTIATE_TEST_SUITE_P(Design, InitialControl, testing::ValuesIn(design::controls()),
                         controlCaseName);

// --- Captions at the screen's scale --------------------------------------------------------

// The controls whose caption stands on one line in the platform's font: labels, check boxes,
// radio buttons and the hyperlink.
std::vector<design::Control> captionedControls() {
    using design::Kind;
    std::vector<design::Control> captioned;
    for (const design::Control &designed : design::controls()) {
        switch (designed.kind) {
            case Kind::label:
            case Kind::checkBox:
            case Kind::radioButton:
            case Kind::hyperlink:
                captioned.push_back(designed);
                break;
            default:
                break;
        }
    }
    return captioned;
}

SIZE textExtent(HFONT font, const std::wstring &text) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size;
}

// The width of the themed check box or radio button glyph at dpi, as the theme draws it.
int themedGlyphWidth(design::Kind kind, UINT dpi) {
    using OpenForDpi = HTHEME(WINAPI *)(HWND, LPCWSTR, UINT);
    const auto openForDpi = reinterpret_cast<OpenForDpi>(reinterpret_cast<void (*)()>(
        GetProcAddress(LoadLibraryW(L"uxtheme.dll"), "OpenThemeDataForDpi")));
    if (openForDpi == nullptr)
        return 0;
    const HTHEME theme = openForDpi(nullptr, L"Button", dpi);
    if (theme == nullptr)
        return 0;
    const bool checkBox = kind == design::Kind::checkBox;
    SIZE glyph{};
    const HDC screen = GetDC(nullptr);
    GetThemePartSize(theme, screen, checkBox ? BP_CHECKBOX : BP_RADIOBUTTON,
                     checkBox ? int{CBS_UNCHECKEDNORMAL} : int{RBS_UNCHECKEDNORMAL}, nullptr,
                     TS_DRAW, &glyph);
    ReleaseDC(nullptr, screen);
    CloseThemeData(theme);
    return glyph.cx;
}

// The size the button itself needs to show its glyph and caption on one line, in its own font.
SIZE idealSize(HWND button) {
    RemoteBuffer buffer(program.process.hProcess, sizeof(SIZE));
    SIZE ideal{};  // no width given: the caption on one line
    buffer.write(&ideal, sizeof ideal);
    EXPECT_TRUE(SendMessageW(button, BCM_GETIDEALSIZE, 0, buffer.address()));
    buffer.read(&ideal, sizeof ideal);
    return ideal;
}

// Measured in the font the window makes for dpi, the control's caption needs no second line and
// loses nothing at its end. A check box or radio button gives the caption the room beside its
// glyph as the theme draws it at that scale.
void expectCaptionFits(const design::Control &designed, UINT dpi) {
    const HWND shown = control(controlId(designed.name));
    RECT room{};
    GetClientRect(shown, &room);
    const SIZE text = textExtent(Look(dpi).controlFont.get(), textOf(shown));
    ASSERT_GT(text.cx, 0);
    int glyph = 0;
    if (designed.kind == design::Kind::checkBox || designed.kind == design::Kind::radioButton) {
        glyph = themedGlyphWidth(designed.kind, dpi);
        // The button measures itself with its glyph at its own scale, which a scale change sent
        // by this test leaves as it was; its caption is in the font made for dpi, not a smaller.
        const UINT ownDpi = windowDpi(shown);
        const SIZE ideal = idealSize(shown);
        EXPECT_GE(ideal.cx - themedGlyphWidth(designed.kind, ownDpi), text.cx)
            << designed.name << ": the button's own measure";
        if (ownDpi == dpi) {
            EXPECT_LE(ideal.cx, room.right) << designed.name << ": the button's own measure";
            EXPECT_LE(ideal.cy, room.bottom) << designed.name << ": the button's own measure";
        }
    }
    EXPECT_LE(glyph + text.cx, room.right)
        << designed.name << " at " << dpi << " dpi: glyph " << glyph << ", caption " << text.cx;
    EXPECT_LE(text.cy, room.bottom) << designed.name << " at " << dpi << " dpi";
}

class Caption : public testing::TestWithParam<design::Control> {};

TEST_P(Caption, FitsOnOneLineInItsControlAtTheScreensScale) {
    expectCaptionFits(GetParam(), screenDpi());
}

INSTANTIATE_TEST_SUITE_P(Design, Caption, testing::ValuesIn(captionedControls()), controlCaseName);

class ScaleChange : public testing::TestWithParam<UINT> {};

// The window is moved to a screen of another scale, as the platform tells it, and back. After the
// other tests of the window's places and captions, so that those see the window as it started.
TEST_P(ScaleChange, TakesTheSuggestedPlaceAndLaysItselfOutAnew) {
    RECT before{};
    GetWindowRect(program.window, &before);
    const UINT other = GetParam();
    const auto changeTo = [](UINT dpi, const RECT &suggested) {
        RemoteBuffer place(program.process.hProcess, sizeof suggested);
        place.write(&suggested, sizeof suggested);
        SendMessageW(program.window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), place.address());
    };
    const RECT suggested{before.left + 7, before.top + 5,
                         before.left + 7 + scaled(design::windowWidth, other),
                         before.top + 5 + scaled(design::windowHeight, other)};
    changeTo(other, suggested);
    RECT after{};
    GetWindowRect(program.window, &after);
    EXPECT_TRUE(EqualRect(&after, &suggested))
        << after.left << "," << after.top << " " << after.right - after.left << "x"
        << after.bottom - after.top;
    for (const design::Control &designed : design::controls())
        expectScaledPlace(designed, other);
    expectScaledStatusParts(other);
    for (const design::Control &designed : captionedControls())
        expectCaptionFits(designed, other);

    changeTo(screenDpi(), before);
    GetWindowRect(program.window, &after);
    EXPECT_TRUE(EqualRect(&after, &before));
    for (const design::Control &designed : design::controls())
        expectScaledPlace(designed, screenDpi());
    expectScaledStatusParts(screenDpi());
    for (const design::Control &designed : captionedControls())
        expectCaptionFits(designed, screenDpi());
}

// 100 % and 175 %, a scale that no run of this test starts at.
INSTANTIATE_TEST_SUITE_P(Dpi, ScaleChange, testing::Values(96u, 168u));

TEST(Window, StatusBarHasSixPartsWithTheirTextsAndBorders) {
    expectScaledStatusParts(screenDpi());
    for (int part = 0; part < design::statusPartCount; ++part) {
        const design::StatusPart &designed = design::statusParts()[part];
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
    const Look look(screenDpi());
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, look.controlFont.get());
    SIZE size{};
    GetTextExtentPoint32W(screen, shown.c_str(), static_cast<int>(shown.size()), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    RECT field{};
    GetClientRect(control(ids::birthdayBox), &field);
    EXPECT_LE(size.cx, field.right - systemMetricForDpi(SM_CXVSCROLL, screenDpi()));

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
    // The platform enables the window again once the box is gone, a moment later.
    EXPECT_TRUE(waitUntil([] { return IsWindowEnabled(program.window) != 0; }, 10s));
    EXPECT_EQ(text(ids::resultLabel(1)), before);
}

INSTANTIATE_TEST_SUITE_P(Surnames, MissingSurname,
                         testing::Values(std::wstring(L"\u3000 "), std::wstring(L"a")));

// --- The names by keyboard and screen reader, and copying them ------------------------------

HWND focusedControl() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(program.window, nullptr), &thread);
    return thread.hwndFocus;
}

// A key as the keyboard sends it to the focused control, through the program's event loop.
void pressKey(WPARAM key, HWND target = nullptr) {
    target = target != nullptr ? target : focusedControl();
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 0xC0000001);
}

bool focusReaches(HWND wanted) {
    return waitUntil([wanted] { return focusedControl() == wanted; }, 20s);
}

// Presses Tab until the focus is on wanted; whether it got there.
bool tabTo(HWND wanted) {
    SetForegroundWindow(program.window);
    for (int press = 0; press < 25 && focusedControl() != wanted; ++press) {
        const HWND before = focusedControl();
        pressKey(VK_TAB);
        waitUntil([before] { return focusedControl() != before; }, 10s);
    }
    return focusedControl() == wanted;
}

std::wstring clipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t *>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void clearClipboard() {
    ASSERT_TRUE(waitUntil([] { return OpenClipboard(nullptr) != FALSE; }, 10s));
    EmptyClipboard();
    CloseClipboard();
}

// What a screen reader reads of a control through its accessible object.
std::wstring accessibleText(HWND window,
                            HRESULT (STDMETHODCALLTYPE IAccessible::*read)(VARIANT, BSTR *)) {
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                          reinterpret_cast<void **>(&object))))
        return L"<no accessible object>";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    std::wstring read_;
    if (SUCCEEDED((object->*read)(self, &text)) && text != nullptr)
        read_.assign(text, SysStringLen(text));
    SysFreeString(text);
    object->Release();
    return read_;
}

std::wstring accessibleName(HWND window) {
    return accessibleText(window, &IAccessible::get_accName);
}

std::wstring accessibleValue(HWND window) {
    return accessibleText(window, &IAccessible::get_accValue);
}

// The result labels as the window shows them, row by row, each row from left to right.
std::vector<HWND> labelsAsRead() {
    std::vector<HWND> labels;
    for (int32_t slot = 1; slot <= resultSlotCount; ++slot)
        labels.push_back(control(ids::resultLabel(slot)));
    std::ranges::sort(labels, [](HWND a, HWND b) {
        const RECT first = placeInParent(a);
        const RECT second = placeInParent(b);
        return std::pair(first.top, first.left) < std::pair(second.top, second.left);
    });
    return labels;
}

std::wstring namesAsRead(const std::wstring &separator) {
    std::wstring joined;
    for (HWND label : labelsAsRead())
        joined += (joined.empty() ? L"" : separator) + textOf(label);
    return joined;
}

void runFeaturedGirl() {
    click(ids::radioButton(2));
    click(ids::checkBox(2));
    setText(ids::editBox(4), L"");
    setText(ids::editBox(1), L"欧阳");
    click(ids::startButton);
}

// The flag that screen readers set, set by this test and put back after it. Wine reads it once
// per process, so a program started while it is set sees it.
class ScreenReaderFlag {
public:
    ScreenReaderFlag() {
        SystemParametersInfoW(SPI_GETSCREENREADER, 0, &before_, 0);
        SystemParametersInfoW(SPI_SETSCREENREADER, TRUE, nullptr,
                              SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    }
    ~ScreenReaderFlag() {
        SystemParametersInfoW(SPI_SETSCREENREADER, before_, nullptr,
                              SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    }
    ScreenReaderFlag(const ScreenReaderFlag &) = delete;
    ScreenReaderFlag &operator=(const ScreenReaderFlag &) = delete;

private:
    BOOL before_ = FALSE;
};

// A second start of the program, driven instead of the first while it lasts, and closed by its
// close button at the end.
class SecondStart {
public:
    SecondStart() : first_(program) {
        startProgram(program);
        started_ = program.window != nullptr;
    }
    ~SecondStart() {
        if (started_) {
            PostMessageW(control(ids::closeButton), BM_CLICK, 0, 0);
            if (WaitForSingleObject(program.process.hProcess, 15000) != WAIT_OBJECT_0)
                TerminateProcess(program.process.hProcess, 99);
        }
        CloseHandle(program.process.hThread);
        CloseHandle(program.process.hProcess);
        program = first_;
    }
    SecondStart(const SecondStart &) = delete;
    SecondStart &operator=(const SecondStart &) = delete;

    bool started() const { return started_; }

private:
    Program first_;
    bool started_ = false;
};

class ResultWalk : public testing::TestWithParam<int> {};

TEST_P(ResultWalk, CaptionlessControlsAreNamedForScreenReaders) {
    const std::pair<int, std::wstring> named[] = {
        {ids::closeButton, L"关闭软件."},
        {ids::groupBox(3), L"起名结果"},
        {ids::radioButton(1), L"宝宝性别： 男"},
        {ids::radioButton(2), L"宝宝性别： 女"},
    };
    for (const auto &[id, name] : named)
        EXPECT_EQ(accessibleName(control(id)), name) << id;
}

// The grid: 标签5 to 标签8 down the first column, 标签9 to 标签12 down the second, and so on.
TEST_P(ResultWalk, TabArrowsAndEscWalkTheNames) {
    runFeaturedGirl();
    ASSERT_TRUE(tabTo(control(ids::startButton)));
    const struct {
        WPARAM key;
        int reached;
    } steps[] = {
        {VK_TAB, ids::resultLabel(1)},  {VK_RIGHT, ids::resultLabel(5)},
        {VK_DOWN, ids::resultLabel(6)}, {VK_END, ids::resultLabel(20)},
        {VK_HOME, ids::resultLabel(1)}, {VK_RIGHT, ids::resultLabel(5)},
        {VK_ESCAPE, ids::startButton},  {VK_TAB, ids::resultLabel(5)},
        {VK_TAB, ids::closeButton},
    };
    for (const auto &step : steps) {
        pressKey(step.key);
        EXPECT_TRUE(focusReaches(control(step.reached))) << step.key << " " << step.reached;
    }
    // A focused name shows its meaning as its tip, and is spoken with it; leaving it takes the
    // tip away.
    const HWND name = control(ids::resultLabel(5));
    ASSERT_TRUE(tabTo(name));
    EXPECT_TRUE(waitUntil([] { return IsWindowVisible(tooltipWindow()) != FALSE; }, 10s));
    const std::wstring meaning = tooltips()[name];
    ASSERT_TRUE(meaning.starts_with(L"含义"));
    EXPECT_EQ(accessibleName(name), textOf(name) + L"，" + meaning);
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(focusReaches(control(ids::startButton)));
    EXPECT_TRUE(waitUntil([] { return IsWindowVisible(tooltipWindow()) == FALSE; }, 10s));
}

// Ctrl+C comes as its character. The menu comes by the menu key on the focused name or by the
// right button on any; its first command copies that name, its second all twenty, a line each,
// in reading order.
TEST_P(ResultWalk, CtrlCAndTheContextMenuCopyNames) {
    const HWND name = control(ids::resultLabel(5));
    ASSERT_TRUE(tabTo(name));
    clearClipboard();
    PostMessageW(name, WM_CHAR, 0x03, 1);
    EXPECT_TRUE(waitUntil([name] { return clipboardText() == textOf(name); }, 10s))
        << platform::utf8FromWide(clipboardText());

    const HWND other = control(ids::resultLabel(18));
    const struct {
        const char *what;
        std::function<void()> request;
        int downs;
        std::wstring copied;
    } menus[] = {
        {"menu key, 复制全部名字", [name] { pressKey(VK_APPS, name); }, 2, namesAsRead(L"\r\n")},
        {"right button, 复制",
         [other] {
             PostMessageW(other, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
             PostMessageW(other, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
         },
         1, textOf(other)},
    };
    for (const auto &request : menus) {
        SCOPED_TRACE(request.what);
        clearClipboard();
        request.request();
        const HWND menu = waitForWindow(program.process.dwProcessId, L"#32768", L"", 10s);
        ASSERT_NE(menu, nullptr) << "no context menu";
        for (int down = 0; down < request.downs; ++down)
            pressKey(VK_DOWN, menu);
        pressKey(VK_RETURN, menu);
        EXPECT_TRUE(waitUntil([&request] { return clipboardText() == request.copied; }, 10s))
            << platform::utf8FromWide(clipboardText());
        ASSERT_TRUE(waitUntil([menu] { return !IsWindowVisible(menu); }, 10s));
    }
    pressKey(VK_ESCAPE, name);
    ASSERT_TRUE(focusReaches(control(ids::startButton)));
}

// With a screen reader a run moves the focus to the result group, whose value holds the names;
// Tab goes on into them. Without one (the first start) the focus stays, and the names are not
// joined.
TEST_P(ResultWalk, AScreenReaderHearsTheNamesAfterARun) {
    {
        const ScreenReaderFlag reader;
        const SecondStart withReader;
        ASSERT_TRUE(withReader.started());
        runFeaturedGirl();
        ASSERT_TRUE(focusReaches(control(ids::groupBox(3))));
        EXPECT_EQ(accessibleValue(control(ids::groupBox(3))), namesAsRead(L"，"));
        pressKey(VK_TAB);
        EXPECT_TRUE(focusReaches(control(ids::resultLabel(1))));
        pressKey(VK_ESCAPE);
        ASSERT_TRUE(focusReaches(control(ids::startButton)));
    }
    ASSERT_TRUE(tabTo(control(ids::startButton)));
    runFeaturedGirl();
    EXPECT_EQ(focusedControl(), control(ids::startButton));
    EXPECT_EQ(accessibleValue(control(ids::groupBox(3))), L"");
}

INSTANTIATE_TEST_SUITE_P(AfterTheRuns, ResultWalk, testing::Values(0));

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
    // Places are read in the program's own device pixels, at every scale.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // For the accessible objects of the program's controls.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new namer::win32::ProgramEnvironment);
    return RUN_ALL_TESTS();
}
