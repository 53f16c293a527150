#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace namer::win32 {

// A date format picture without its weekday: "ddd" and "dddd" go with the separators after
// them, and separators left at the end; quoted literals stay as they are.
std::wstring withoutWeekday(std::wstring_view format);

// Shows the whole date in the picker: the user's long date format without the weekday where
// every date of this year fits the picker's field in its font, the short format otherwise.
void chooseDateFormat(HWND picker);

}  // namespace namer::win32
