#pragma once

#include <functional>
#include <string>
#include <string_view>

// The format of the birthday box, chosen alike by both front ends from the platform's date format
// pictures (UTF-8; d, M and y fields, 'quoted' literals), which the two platforms write the same.
namespace namer {

// The picture without its weekday: "ddd" and "dddd" go with the separators after them, and
// separators left at the end; quoted literals stay as they are. The empty picture stays empty.
std::string withoutWeekday(std::string_view picture);

// The picture with every year field written with four digits, so that no year is ambiguous.
std::string withFourDigitYear(std::string_view picture);

// The width of a date (year, month, day) shown in a picture, as the date box draws it.
using DateWidth = std::function<int(std::string_view picture, int year, int month, int day)>;

// The box shows the whole date: the long picture without its weekday where the widest date of
// year (the 28th of each month) fits room, the short picture otherwise; either with a four-digit
// year. A long picture that is empty without its weekday never fits.
std::string chooseDateFormat(std::string_view longPicture, std::string_view shortPicture, int year,
                             int room, const DateWidth &width);

}  // namespace namer
