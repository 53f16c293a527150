#include "resultsfocus.h"

#include <commctrl.h>

#include <optional>

#include "accessiblenames.h"
#include "clipboard.h"
#include "controltext.h"
#include "core/platform/widetext.h"
#include "core/resultnames.h"
#include "dpi.h"
#include "dpiscale.h"
#include "tooltips.h"

namespace namer::win32 {

namespace {

enum MenuItem : UINT_PTR { copyNameItem = 1, copyAllNamesItem = 2 };

std::optional<WalkKey> walkKeyOf(WPARAM key) {
    switch (key) {
        case VK_LEFT:
            return WalkKey::left;
        case VK_RIGHT:
            return WalkKey::right;
        case VK_UP:
            return WalkKey::up;
        case VK_DOWN:
            return WalkKey::down;
        case VK_HOME:
            return WalkKey::first;
        case VK_END:
            return WalkKey::last;
        default:
            return std::nullopt;
    }
}

// The dialog keys that a focused name keeps for itself: the arrows, characters (Ctrl+C comes as
// one) and Esc, which would otherwise reach the window as a command that means nothing.
LRESULT dialogCodeOfName(const MSG *message) {
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (message != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
        code |= DLGC_WANTMESSAGE;
    return code;
}

constexpr wchar_t ctrlC = 0x03;

}  // namespace

SlotNames slotNamesOf(const std::array<HWND, resultSlotCount> &labels) {
    SlotNames names;
    for (size_t slot = 0; slot < labels.size(); ++slot)
        names[slot] = controlText(labels[slot]);
    return names;
}

ResultsFocus::ResultsFocus(const ResultControls &controls) : controls_(controls) {
    // Tab follows the order of the windows: the group, lying just below the start button, comes
    // right after it, and its names before the close button.
    SetWindowPos(controls_.resultGroup, controls_.startButton, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    for (int32_t slot = 1; slot <= resultSlotCount; ++slot)
        SetWindowSubclass(label(slot), labelProcedure, static_cast<UINT_PTR>(slot),
                          reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(controls_.resultGroup, groupProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

ResultsFocus::~ResultsFocus() {
    for (int32_t slot = 1; slot <= resultSlotCount; ++slot) {
        if (IsWindow(label(slot)))
            RemoveWindowSubclass(label(slot), labelProcedure, static_cast<UINT_PTR>(slot));
    }
    if (IsWindow(controls_.resultGroup))
        RemoveWindowSubclass(controls_.resultGroup, groupProcedure, 0);
}

void ResultsFocus::namesShown() {
    std::array<bool, resultSlotCount> shown{};
    for (int32_t slot = 1; slot <= resultSlotCount; ++slot)
        shown[static_cast<size_t>(slot - 1)] = GetWindowTextLengthW(label(slot)) > 0;
    makeTabStop(walkStart(shown));
}

void ResultsFocus::makeTabStop(int32_t slot) {
    const auto setTabStop = [](HWND control, bool stop) {
        const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
        SetWindowLongPtrW(control, GWL_STYLE, stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    };
    if (current_ != 0)
        setTabStop(label(current_), false);
    current_ = slot;
    if (current_ != 0)
        setTabStop(label(current_), true);
}

LRESULT CALLBACK ResultsFocus::labelProcedure(HWND label, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR slot, DWORD_PTR self) {
    auto *focus = reinterpret_cast<ResultsFocus *>(self);
    if (focus->current_ == 0 && message != WM_PAINT)
        return DefSubclassProc(label, message, wParam, lParam);
    return focus->onLabelMessage(static_cast<int32_t>(slot), message, wParam, lParam);
}

LRESULT ResultsFocus::onLabelMessage(int32_t slot, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND name = label(slot);
    switch (message) {
        case WM_GETDLGCODE:
            return dialogCodeOfName(reinterpret_cast<const MSG *>(lParam));
        case WM_KEYDOWN:
            if (onKey(slot, wParam))
                return 0;
            break;
        case WM_SYSKEYDOWN:
            // Shift+F10 asks for the context menu, as the menu key does.
            if (wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) {
                openMenu(slot, -1);
                return 0;
            }
            break;
        case WM_KEYUP:
            // The menu opened as the menu key went down; the platform would open it again as it
            // comes up.
            if (wParam == VK_APPS)
                return 0;
            break;
        case WM_CHAR:
            if (wParam == ctrlC)
                copyName(slot);
            return 0;
        case WM_SETFOCUS:
            makeTabStop(slot);
            // Named as it is spoken, made now for this one name only: with a long surname the
            // twenty come to megabytes.
            setAccessibleName(
                name, platform::wideFromGbk(
                          spokenName(controlText(name), platform::gbkFromWide(tooltipOf(name)))));
            showTooltipAt(name);
            InvalidateRect(name, nullptr, TRUE);
            break;
        case WM_KILLFOCUS:
            hideTooltipAt(name);
            InvalidateRect(name, nullptr, TRUE);
            break;
        case WM_UPDATEUISTATE:
            InvalidateRect(name, nullptr, TRUE);
            break;
        case WM_PAINT: {
            const LRESULT painted = DefSubclassProc(name, message, wParam, lParam);
            paintFocusMark(slot);
            return painted;
        }
        case WM_CONTEXTMENU:
            openMenu(slot, lParam);
            return 0;
        default:
            break;
    }
    return DefSubclassProc(name, message, wParam, lParam);
}

LRESULT CALLBACK ResultsFocus::groupProcedure(HWND group, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    // A run gives the group the focus for a screen reader; Tab goes on from it into the names.
    auto *focus = reinterpret_cast<ResultsFocus *>(self);
    const auto *pending = reinterpret_cast<const MSG *>(lParam);
    const bool plainTab = GetKeyState(VK_SHIFT) >= 0;
    if (message == WM_GETDLGCODE && focus->current_ != 0 && pending != nullptr &&
        pending->message == WM_KEYDOWN && pending->wParam == VK_TAB && plainTab)
        return DLGC_WANTTAB;
    if (message == WM_KEYDOWN && wParam == VK_TAB && focus->current_ != 0 && plainTab) {
        SetFocus(focus->label(focus->current_));
        return 0;
    }
    return DefSubclassProc(group, message, wParam, lParam);
}

bool ResultsFocus::onKey(int32_t slot, WPARAM key) {
    if (const std::optional<WalkKey> walk = walkKeyOf(key)) {
        SetFocus(label(slotAfterKey(slot, *walk)));
        return true;
    }
    if (key == VK_ESCAPE) {
        SetFocus(controls_.startButton);
        return true;
    }
    if (key == VK_APPS) {
        openMenu(slot, -1);
        return true;
    }
    return false;
}

// The platform's dotted focus line inside the border, unless the window hides keyboard cues
// (until the keyboard is used, where the user's settings say so).
void ResultsFocus::paintFocusMark(int32_t slot) const {
    const HWND name = label(slot);
    if (GetFocus() != name || (SendMessageW(name, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS))
        return;
    HDC dc = GetDC(name);
    RECT inside;
    GetClientRect(name, &inside);
    // Inside the border, which is wider than a pixel on a dense screen.
    const int border = lineWidth(windowDpi(name));
    InflateRect(&inside, -border, -border);
    DrawFocusRect(dc, &inside);
    ReleaseDC(name, dc);
}

void ResultsFocus::openMenu(int32_t slot, LPARAM at) {
    const HWND name = label(slot);
    POINT place{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    // From the keyboard the place is (-1, -1): the menu opens on the name.
    if (at == -1) {
        RECT shown;
        GetWindowRect(name, &shown);
        place = {(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2};
    }
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, copyNameItem, platform::wideFromUtf8(copyNameCommand).c_str());
    AppendMenuW(menu, MF_STRING, copyAllNamesItem,
                platform::wideFromUtf8(copyAllNamesCommand).c_str());
    const auto chosen =
        static_cast<UINT_PTR>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, place.x,
                                             place.y, 0, GetAncestor(name, GA_ROOT), nullptr));
    DestroyMenu(menu);
    if (chosen == copyNameItem)
        copyName(slot);
    else if (chosen == copyAllNamesItem)
        copyAllNames();
}

void ResultsFocus::copyName(int32_t slot) const {
    copyToClipboard(GetAncestor(label(slot), GA_ROOT), windowText(label(slot)));
}

void ResultsFocus::copyAllNames() const {
    copyToClipboard(GetAncestor(controls_.resultGroup, GA_ROOT),
                    platform::wideFromGbk(joinedNames(slotNamesOf(controls_.slotLabels), "\r\n")));
}

}  // namespace namer::win32
