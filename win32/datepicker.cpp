#include "datepicker.h"

#include <commctrl.h>

#include <algorithm>
#include <array>

namespace namer::win32 {

namespace {

// Room between the text and the field's edges, both sides together.
constexpr int textMargins = 6;

bool isSeparator(wchar_t character) {
    return character == L' ' || character == L',' || character == L'\u3000' ||
           character == L'\uFF0C' || character == L'\u3001';
}

std::wstring userLongDateFormat() {
    std::array<wchar_t, 128> format{};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SLONGDATE, format.data(),
                        static_cast<int>(format.size())) == 0)
        return {};
    return format.data();
}

// The width of the widest date of this year in the format, in the picker's font.
int widestDate(HWND picker, const std::wstring &format) {
    const HDC context = GetDC(picker);
    const HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(picker, WM_GETFONT, 0, 0)));
    SYSTEMTIME day{};
    GetLocalTime(&day);
    int widest = 0;
    for (WORD month = 1; month <= 12; ++month) {
        day.wMonth = month;
        day.wDay = 28;
        day.wDayOfWeek = 0;
        std::array<wchar_t, 128> text{};
        const int length = GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &day, format.c_str(),
                                           text.data(), static_cast<int>(text.size()), nullptr);
        SIZE size{};
        if (length > 1 && GetTextExtentPoint32W(context, text.data(), length - 1, &size))
            widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(context, previous);
    ReleaseDC(picker, context);
    return widest;
}

}  // namespace

std::wstring withoutWeekday(std::wstring_view format) {
    std::wstring kept;
    for (size_t at = 0; at < format.size();) {
        if (format[at] == L'\'') {
            // A quoted literal, copied whole with its quotes.
            const size_t closing = format.find(L'\'', at + 1);
            const size_t end = closing == std::wstring_view::npos ? format.size() : closing + 1;
            kept.append(format.substr(at, end - at));
            at = end;
            continue;
        }
        size_t run = at;
        while (run < format.size() && format[run] == format[at])
            ++run;
        if (format[at] == L'd' && run - at >= 3) {
            while (run < format.size() && isSeparator(format[run]))
                ++run;
        } else {
            kept.append(format.substr(at, run - at));
        }
        at = run;
    }
    while (!kept.empty() && isSeparator(kept.back()))
        kept.pop_back();
    return kept;
}

void chooseDateFormat(HWND picker) {
    const std::wstring longFormat = withoutWeekday(userLongDateFormat());
    RECT field{};
    GetClientRect(picker, &field);
    // The drop-down button takes the right end of the field.
    const int room = field.right - field.left - GetSystemMetrics(SM_CXVSCROLL) - textMargins;
    const bool fits = !longFormat.empty() && widestDate(picker, longFormat) <= room;
    // Without a format of its own the picker shows the short date of its style.
    SendMessageW(picker, DTM_SETFORMATW, 0,
                 fits ? reinterpret_cast<LPARAM>(longFormat.c_str()) : 0);
}

}  // namespace namer::win32
