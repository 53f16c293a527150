/*
 * Checks that fitToGbkBytes keeps the longest prefix of whole grapheme clusters whose GBK bytes
 * fit a byte room. It also checks that firstLineLength measures text up to its first line break.
 * Each table is one parameterized suite, and a row's what field names it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "casename.h"
#include "core/gbkfit.h"

namespace namer {
namespace {

using namespace std::string_literals;

// One row: room is the byte budget, kept the prefix expected to survive and bytes its GBK size.
// For u"a宝宝" with room 4, a takes 1 byte and 宝 2, so the second 宝 would reach 5 and is refused.
struct FitCase {
    const char *what;
    std::u16string text;
    int32_t room;
    std::u16string kept;
    int32_t bytes;

    // Prints only the row's label, so a failing value shows as that label.
    friend std::ostream &operator<<(std::ostream &os, const FitCase &c) { return os << c.what; }
};

class GbkFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(GbkFitTest, KeepsTheWholeClustersThatFit) {
    const FitCase &c = GetParam();
    const GbkFit fit = fitToGbkBytes(c.text, c.room);
    // fit.units counts UTF-16 code units from the start, so the kept part is always a prefix and a
    // surrogate pair counts as two units.
    EXPECT_EQ(c.text.substr(0, fit.units), c.kept);
    EXPECT_EQ(fit.bytes, c.bytes);
}

// Every case holds with GB18030 and with plain GBK, where a character outside it becomes "?".
INSTANTIATE_TEST_SUITE_P(
    Texts, GbkFitTest,
    testing::Values(
        FitCase{"twoChineseFitFour", u"宝宝", 4, u"宝宝", 4},
        FitCase{"thirdChineseRefused", u"宝宝起", 4, u"宝宝", 4},
        FitCase{"halfACharacterNever", u"a宝宝", 4, u"a宝", 3},
        FitCase{"fourAscii", u"abcde", 4, u"abcd", 4},
        FitCase{"noRoomForAChinese", u"宝", 1, u"", 0}, FitCase{"negativeRoom", u"a", -2, u"", 0},
        FitCase{"emptyText", u"", 4, u"", 0},
        // The base alone would fit; without its mark it is not the character that was pasted.
        FitCase{"markStaysWithItsBase", u"abe\u0301", 3, u"ab", 2},
        FitCase{"severalMarksStayWithTheirBase", u"ae\u0301\u0323", 2, u"a", 1},
        FitCase{"jamoSyllableStaysWhole", u"abc\u1100\u1161", 4, u"abc", 3},
        FitCase{"zeroCharacterTakesNoByte", u"a\0宝b"s, 4, u"a\0宝b"s, 4},
        FitCase{"loneSurrogateTakesOne",
                u"\xD842"
                u"abcd",
                4,
                u"\xD842"
                u"abc",
                4},
        FitCase{"megabyteKeepsWhatFits", std::u16string(512 * 1024, u'李'), 4, u"李李", 4}),
    CaseName());

// GB18030 gives a character outside GBK four bytes; plain GBK, as under Wine, one "?".
INSTANTIATE_TEST_SUITE_P(BeyondGbk, GbkFitTest,
                         testing::Values(FitCase{"rareCharacterFillsFour", u"𠮷a", 4, u"𠮷", 4},
                                         FitCase{"markOutsideGbk", u"ae\u0301", 4, u"a", 1},
                                         FitCase{"flagOfTwoIndicatorsNeedsEight", u"🇨🇳", 4, u"",
                                                 0}),
                         CaseName());

// length counts UTF-16 units before the break, not bytes.
struct LineCase {
    const char *what;
    std::u16string text;
    std::size_t length;
    friend std::ostream &operator<<(std::ostream &os, const LineCase &c) { return os << c.what; }
};

class FirstLine : public testing::TestWithParam<LineCase> {};

TEST_P(FirstLine, EndsAtTheFirstLineBreak) {
    EXPECT_EQ(firstLineLength(GetParam().text), GetParam().length);
}

// The line ends at an LF, at the CR of a CR LF, or at a lone CR; u"a\rb\nc" therefore gives 1, and
// a break first gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, FirstLine,
                         testing::Values(LineCase{"noBreak", u"欧阳", 2}, LineCase{"empty", u"", 0},
                                         LineCase{"lf", u"ab\ncd", 2},
                                         LineCase{"crLf", u"ab\r\ncd", 2},
                                         LineCase{"crAlone", u"a\rb\nc", 1},
                                         LineCase{"breakFirst", u"\nab", 0}),
                         CaseName());

}  // namespace
}  // namespace namer
