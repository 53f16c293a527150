/*
 * Reads and writes control text as wide strings and converts it to and from GbkText through the
 * shared converter.
 */
#include "controltext.h"

#include "core/platform/widetext.h"

namespace namer::win32 {

std::wstring windowText(HWND window) {
    // The reported length is an upper bound. One more slot holds the terminator, and the string is
    // then cut to the count actually copied.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

GbkText controlText(HWND control) {
    return platform::gbkFromWide(windowText(control));
}

void setControlText(HWND control, const GbkText &text) {
    SetWindowTextW(control, platform::wideFromGbk(text).c_str());
}

}  // namespace namer::win32
