/*
 * Tests parts of the window front end without showing a window. These are commandLineFor's placing
 * of a link into a browser's registered command, the fatal paths of madeOrFatal and
 * registeredOrFatal, and the close button's owner drawing. closeButtonFace draws the button into a
 * 32-bit bitmap in memory and returns its pixels, so two states can be compared pixel for pixel.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../core/casename.h"
#include "../core/exitstatus.h"
#include "gdiobject.h"
#include "linkopener.h"
#include "ownerdraw.h"
#include "pictures.h"
#include "windowfailure.h"

namespace namer::win32 {
namespace {

struct CommandCase {
    const char *what;
    std::wstring command;
    std::wstring line;
    friend std::ostream &operator<<(std::ostream &os, const CommandCase &c) { return os << c.what; }
};

class HtmlCommandLine : public testing::TestWithParam<CommandCase> {};

TEST_P(HtmlCommandLine, PutsTheTargetInItsPlace) {
    // The target itself contains %1, which must reach the line unexpanded; only the command's
    // placeholder is replaced.
    EXPECT_EQ(commandLineFor(GetParam().command, L"http://a.cn/%1"), GetParam().line);
}

// %1 is replaced where it stands inside its quotes and %L as written. Without a placeholder the
// target is appended quoted after a space, and an empty command gives an empty line.
INSTANTIATE_TEST_SUITE_P(
    Commands, HtmlCommandLine,
    testing::Values(CommandCase{"quotedPlaceholder", L"\"C:\\b.exe\" -url \"%1\"",
                                L"\"C:\\b.exe\" -url \"http://a.cn/%1\""},
                    CommandCase{"longNamePlaceholder", L"b.exe %L", L"b.exe http://a.cn/%1"},
                    CommandCase{"noPlaceholder", L"\"C:\\b.exe\"",
                                L"\"C:\\b.exe\" \"http://a.cn/%1\""},
                    CommandCase{"emptyCommand", L"", L""}),
    CaseName());

// A window the platform would not make ends the program with the platform's error code.
TEST(WindowFailureDeathTest, EndsTheProgramWithThePlatformsCode) {
    // ERROR_NOT_ENOUGH_MEMORY is 8, the code the death output must contain once a null window
    // reaches madeOrFatal.
    EXPECT_EXIT(
        {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            madeOrFatal(nullptr);
        },
        exitedWithMinusOne, "8");
}

TEST(WindowFailure, AClassRegisteredBeforeServes) {
    const WNDCLASSEXW windowClass{
        sizeof(WNDCLASSEXW),       0,       DefWindowProcW, 0,       0,
        GetModuleHandleW(nullptr), nullptr, nullptr,        nullptr, nullptr,
        L"TavelinNamerTestClass",  nullptr};
    registeredOrFatal(RegisterClassExW(&windowClass));
    // The platform refuses a second registration of the same class name; registeredOrFatal must
    // not end the program for it.
    registeredOrFatal(RegisterClassExW(&windowClass));
    // A message-only window, which needs no display.
    const HWND made =
        madeOrFatal(CreateWindowExW(0, L"TavelinNamerTestClass", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                    nullptr, GetModuleHandleW(nullptr), nullptr));
    EXPECT_TRUE(IsWindow(made));
    DestroyWindow(made);
}

// The close button's face, 24 × 24 pixels, drawn in the given state.
std::vector<DWORD> closeButtonFace(UINT state) {
    // Static, so the pictures are loaded once for all calls.
    static const Pictures pictures;
    constexpr int side = 24;
    BITMAPINFO format{};
    // A negative height makes the bitmap top-down, so the first pixel is the top left; 32 bits per
    // pixel gives one DWORD each.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), side, -side, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    const GdiObject<HBITMAP> face(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const MemoryDc dc(nullptr);
    {
        // Drawing reaches bits only while the bitmap is selected into the DC.
        const SelectedObject chosen(dc.get(), face.get());
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.itemState = state;
        item.hDC = dc.get();
        item.rcItem = {0, 0, side, side};
        drawImageButton(item, pictures, USER_DEFAULT_SCREEN_DPI);
        // GdiFlush makes batched GDI drawing reach the section's memory before it is read
        // directly.
        GdiFlush();
    }
    const auto *pixels = static_cast<const DWORD *>(bits);
    // 24 × 24 = 576 pixels are copied out, so the section can go when face does.
    return {pixels, pixels + side * side};
}

// Reached by the keyboard the button shows the focus line, unless the window hides keyboard
// cues (the platform then adds ODS_NOFOCUSRECT).
TEST(CloseButton, ShowsTheFocusOnlyWhileKeyboardCuesAreShown) {
    const std::vector<DWORD> plain = closeButtonFace(0);
    EXPECT_NE(closeButtonFace(ODS_FOCUS), plain);
    EXPECT_EQ(closeButtonFace(ODS_FOCUS | ODS_NOFOCUSRECT), plain);
}

}  // namespace
}  // namespace namer::win32
