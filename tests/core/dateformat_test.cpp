/*
 * Tests three date-picture helpers. withoutWeekday strips the weekday field and the separator that
 * joins it to the rest. withFourDigitYear widens a shorter run of y to yyyy. chooseDateFormat
 * keeps the long picture without its weekday when the widest date of the year fits the given
 * width, and otherwise takes the short picture with a four-digit year. Text in quotes is left as
 * it is.
 */
#include "core/dateformat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/casename.h"

namespace namer {
namespace {

struct PictureCase {
    const char *what;
    std::string picture;
    std::string expected;
    friend std::ostream &operator<<(std::ostream &os, const PictureCase &c) { return os << c.what; }
};

class WithoutWeekday : public testing::TestWithParam<PictureCase> {};

TEST_P(WithoutWeekday, LosesTheWeekdayOnly) {
    EXPECT_EQ(withoutWeekday(GetParam().picture), GetParam().expected);
}

// The weekday may lead or trail, and its separator may be a comma and space, a full-width comma or
// a space. A picture that is only a weekday becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Pictures, WithoutWeekday,
    testing::Values(PictureCase{"english", "dddd, MMMM d, yyyy", "MMMM d, yyyy"},
                    PictureCase{"german", "dddd, d. MMMM yyyy", "d. MMMM yyyy"},
                    PictureCase{"chineseWithout", "yyyy'年'M'月'd'日'", "yyyy'年'M'月'd'日'"},
                    PictureCase{"chineseAfter", "yyyy'年'M'月'd'日' dddd", "yyyy'年'M'月'd'日'"},
                    PictureCase{"chineseCommaAfter", "dddd，yyyy年M月d日", "yyyy年M月d日"},
                    PictureCase{"shortWeekday", "ddd dd/MM/yyyy", "dd/MM/yyyy"},
                    PictureCase{"quotedLettersStay", "dddd, d' de 'MMMM' de 'yyyy",
                                "d' de 'MMMM' de 'yyyy"},
                    PictureCase{"quotedWeekdayLettersStay", "'dddd' d", "'dddd' d"},
                    PictureCase{"onlyWeekday", "dddd", ""}, PictureCase{"empty", "", ""}),
    CaseName());

class WithFourDigitYear : public testing::TestWithParam<PictureCase> {};

TEST_P(WithFourDigitYear, WritesEveryYearWhole) {
    EXPECT_EQ(withFourDigitYear(GetParam().picture), GetParam().expected);
}

// Both y and yy become yyyy, while the quoted 'yy' stays.
INSTANTIATE_TEST_SUITE_P(Pictures, WithFourDigitYear,
                         testing::Values(PictureCase{"twoDigits", "M/d/yy", "M/d/yyyy"},
                                         PictureCase{"oneDigit", "d.M.y", "d.M.yyyy"},
                                         PictureCase{"fourStay", "yyyy-MM-dd", "yyyy-MM-dd"},
                                         PictureCase{"quotedStays", "'yy' d/M/yy",
                                                     "'yy' d/M/yyyy"}),
                         CaseName());

// A width that counts one unit a character of the picture, and notes every date it measured.
struct MeasuredDates {
    std::vector<int> months;
    // Measures a picture as its character count, so every month gives the same width. It also
    // checks that each date is the 28th of 2026 and records the month.
    DateWidth width() {
        return [this](std::string_view picture, int year, int month, int day) {
            EXPECT_EQ(year, 2026);
            EXPECT_EQ(day, 28);
            months.push_back(month);
            return static_cast<int>(picture.size());
        };
    }
};

// The long picture without its weekday, "MMMM d, yyyy", is 12 characters. All twelve months are
// measured, and with room for 12 it fits, so it is chosen.
TEST(ChooseDateFormat, TakesTheLongFormatWhereTheWidestDateOfTheYearFits) {
    MeasuredDates measured;
    EXPECT_EQ(chooseDateFormat("dddd, MMMM d, yyyy", "M/d/yy", 2026, 12, measured.width()),
              "MMMM d, yyyy");
    EXPECT_EQ(measured.months, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// With room for only 11, the 12 characters no longer fit, so the short picture comes back with yy
// widened. In the second call even room for 100 still gives the short picture, because the long
// one is only a weekday.
TEST(ChooseDateFormat, TakesTheShortFormatWithAFourDigitYearOtherwise) {
    MeasuredDates measured;
    EXPECT_EQ(chooseDateFormat("dddd, MMMM d, yyyy", "M/d/yy", 2026, 11, measured.width()),
              "M/d/yyyy");
    EXPECT_EQ(chooseDateFormat("dddd", "d.M.yy", 2026, 100, measured.width()), "d.M.yyyy");
}

}  // namespace
}  // namespace namer
