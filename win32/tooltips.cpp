#include "tooltips.h"

#include <commctrl.h>

#include <climits>
#include <unordered_map>

namespace namer::win32 {

namespace {

// The tool that stands for the whole control: identified by the control's handle, its mouse
// messages followed by the tooltip window itself (subclassing), tip placed at the pointer.
TOOLINFOW toolFor(HWND control, const std::wstring &text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    // The tooltip window copies the text; it never writes through the pointer.
    tool.lpszText = const_cast<wchar_t *>(text.c_str());
    return tool;
}

// The controls that have a tool in the tooltip window, with their texts.
std::unordered_map<HWND, std::wstring> &controlsWithTools() {
    static std::unordered_map<HWND, std::wstring> controls;
    return controls;
}

// The tool that shows a control's tip where the program puts it, beside the one that follows
// the pointer: identified by the control and an id of its own.
constexpr UINT_PTR placedToolId = 1;

TOOLINFOW placedToolFor(HWND control, const wchar_t *text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = control;
    tool.uId = placedToolId;
    tool.lpszText = const_cast<wchar_t *>(text);
    return tool;
}

// The shared tooltip window, created at the first call.
HWND tooltipWindow() {
    static const HWND window = [] {
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&classes);
        return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_BALLOON | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}

}  // namespace

void attachTooltip(HWND control, const std::wstring &text) {
    if (control == nullptr)
        return;
    const HWND tips = tooltipWindow();
    TOOLINFOW tool = toolFor(control, text);
    const bool registered = controlsWithTools().contains(control);
    if (text.empty()) {
        if (registered)
            SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        controlsWithTools().erase(control);
        return;
    }
    controlsWithTools()[control] = text;
    SendMessageW(tips, registered ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                 reinterpret_cast<LPARAM>(&tool));
    // Wider than any screen: a tip is never wrapped and stays on one line.
    SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, INT_MAX);
}

std::wstring tooltipOf(HWND control) {
    const auto found = controlsWithTools().find(control);
    return found != controlsWithTools().end() ? found->second : std::wstring();
}

void showTooltipAt(HWND control) {
    const auto found = controlsWithTools().find(control);
    if (found == controlsWithTools().end())
        return;
    const HWND tips = tooltipWindow();
    TOOLINFOW tool = placedToolFor(control, found->second.c_str());
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    RECT place;
    GetWindowRect(control, &place);
    SendMessageW(tips, TTM_TRACKPOSITION, 0,
                 MAKELPARAM((place.left + place.right) / 2, place.bottom));
    SendMessageW(tips, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void hideTooltipAt(HWND control) {
    const HWND tips = tooltipWindow();
    TOOLINFOW tool = placedToolFor(control, L"");
    SendMessageW(tips, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace namer::win32
