/*
 * Sets the date picker's display format by measuring dates in the picker's own font against the
 * free width of its field. The user's long and short date pictures are read from the locale, and
 * the room left after the drop-down button and text margins is computed at the window's dpi. Both
 * go, with a width-measuring callback, to the core's chooseDateFormat, which returns the picture
 * to set. The callback draws on a device context that holds the picker's font only for that call.
 */
#include "birthdaybox.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <string_view>

#include "core/dateformat.h"
#include "core/platform/widetext.h"
#include "dpi.h"
#include "dpiscale.h"

namespace namer::win32 {

namespace {

// Room between the text and the field's edges, both sides together.
constexpr int textMargins = 6;

// Gives an empty string when the locale lookup fails, for example when the picture does not fit
// the 128-character buffer.
std::string userDateFormat(LCTYPE which) {
    std::array<wchar_t, 128> format{};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, which, format.data(),
                        static_cast<int>(format.size())) == 0)
        return {};
    return platform::utf8FromWide(format.data());
}

// The width of a date in a picture, in the picker's font, as measured on context.
int dateWidth(HDC context, std::string_view picture, int year, int month, int day) {
    SYSTEMTIME date{};
    date.wYear = static_cast<WORD>(year);
    date.wMonth = static_cast<WORD>(month);
    date.wDay = static_cast<WORD>(day);
    const std::wstring format = platform::wideFromUtf8(picture);
    std::array<wchar_t, 128> text{};
    // GetDateFormatEx counts the terminating null in its result, so length - 1 characters are
    // measured; a result of 0 (failure) or 1 (empty text) gives a width of 0.
    const int length = GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &date, format.c_str(),
                                       text.data(), static_cast<int>(text.size()), nullptr);
    SIZE size{};
    if (length <= 1 || !GetTextExtentPoint32W(context, text.data(), length - 1, &size))
        return 0;
    return static_cast<int>(size.cx);
}

}  // namespace

void chooseDateFormat(HWND picker, UINT dpi) {
    RECT field{};
    GetClientRect(picker, &field);
    // The drop-down button takes the right end of the field.
    const int room =
        field.right - field.left - systemMetricForDpi(SM_CXVSCROLL, dpi) - scaled(textMargins, dpi);
    // A fresh device context carries the default font, so the picker's font is selected first;
    // otherwise the widths would not match what the picker draws.
    const HDC context = GetDC(picker);
    const HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(picker, WM_GETFONT, 0, 0)));
    SYSTEMTIME today{};
    GetLocalTime(&today);
    const std::string chosen = namer::chooseDateFormat(
        userDateFormat(LOCALE_SLONGDATE), userDateFormat(LOCALE_SSHORTDATE), today.wYear, room,
        [context](std::string_view picture, int year, int month, int day) {
            return dateWidth(context, picture, year, month, day);
        });
    // The original font is put back before the context is released.
    SelectObject(context, previous);
    ReleaseDC(picker, context);
    const std::wstring format = platform::wideFromUtf8(chosen);
    SendMessageW(picker, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format.c_str()));
}

}  // namespace namer::win32
