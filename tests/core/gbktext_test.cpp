/*
 * Exercises the GbkText helpers: construction, slicing with leftBytes and midBytes, searching with
 * findText, trimming, comparison, joining, decimal conversion and the UTF-8 round trip. Positions
 * in findText and midBytes count bytes from 1. Slices cut at raw byte offsets, while findText and
 * trimBothEnds step over two-byte characters whole. Non-ASCII inputs are built with gbk() from
 * UTF-8 source.
 */
#include <gtest/gtest.h>

#include "casename.h"

#include "core/gbktext.h"
#include "gbk.h"

namespace namer {
namespace {

// Shared ASCII inputs of one byte per character, so byte and character positions agree.
const GbkText abc("abc");
const GbkText abcdef("abcdef");

TEST(GbkTextTest, ConstructionStopsAtAZeroByte) {
    // The explicit length of 5 carries the zero byte into the constructor; without it the view
    // would already end at the zero.
    EXPECT_EQ(GbkText(std::string_view("ab\0cd", 5)).bytes(), "ab");
}

struct SliceCase {
    const char *what;
    // Computed when the value list is built, not inside the test body.
    GbkText result;
    GbkText expected;
};

class SliceTest : public testing::TestWithParam<SliceCase> {};

TEST_P(SliceTest, GivesTheExpectedBytes) {
    EXPECT_EQ(GetParam().result.bytes(), GetParam().expected.bytes()) << GetParam().what;
}

// midBytes takes count bytes from a 1-based start: midBytes(abcdef, 2, 3) begins at b and gives
// bcd. In the last row, start plus count passes the largest int32_t, and the count is still
// clamped to the one byte left.
INSTANTIATE_TEST_SUITE_P(
    LeftAndMid, SliceTest,
    testing::Values(SliceCase{"left 0", leftBytes(abc, 0), GbkText()},
                    SliceCase{"left -1", leftBytes(abc, -1), GbkText()},
                    SliceCase{"left past the end", leftBytes(abc, 5), abc},
                    SliceCase{"left inside", leftBytes(abc, 2), GbkText("ab")},
                    // Two characters cut after byte 3: the first whole, the lead byte of the next.
                    SliceCase{"left cuts a character", leftBytes(gbk("张三"), 3),
                              GbkText(gbk("张").bytes() + gbk("三").bytes().substr(0, 1))},
                    SliceCase{"mid start 0", midBytes(abcdef, 0, 2), GbkText()},
                    SliceCase{"mid start past the end", midBytes(abcdef, 7, 1), GbkText()},
                    SliceCase{"mid count 0", midBytes(abcdef, 2, 0), GbkText()},
                    SliceCase{"mid count negative", midBytes(abcdef, 2, -3), GbkText()},
                    SliceCase{"mid clamps the count", midBytes(abcdef, 4, 999), GbkText("def")},
                    SliceCase{"mid inside", midBytes(abcdef, 2, 3), GbkText("bcd")},
                    SliceCase{"mid of empty", midBytes(GbkText(), 1, 1), GbkText()},
                    SliceCase{"mid huge count", midBytes(abcdef, 6, 2147483647), GbkText("f")}),
    CaseName());

// start is a 1-based byte position and expected the 1-based byte where sought begins, or -1 when
// it is absent; a start of 0 or below searches from the first byte.
struct FindCase {
    const char *what;
    GbkText text;
    GbkText sought;
    int32_t start;
    bool ignoreCase;
    int32_t expected;
};

class FindTextTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTextTest, FindsAtCharacterBoundariesOnly) {
    const FindCase &c = GetParam();
    EXPECT_EQ(findText(c.text, c.sought, c.start, c.ignoreCase), c.expected) << c.what;
}

// In 2012年12月7日10时 each digit takes one byte and each Chinese character two, so 年 fills bytes 5-6,
// 月 9-10, 7 is byte 11 and 日 starts at 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindTextTest,
    testing::Values(
        // 比张 is B1 C8 D5 C5: its bytes 2-3 are 日 (C8 D5), which must not match.
        FindCase{"across a character boundary", gbk("比张"), gbk("日"), 1, false, -1},
        FindCase{"at the very beginning", gbk("日期"), gbk("日"), 1, false, 1},
        FindCase{"date text", gbk("2012年12月7日10时"), gbk("日"), 1, false, 12},
        FindCase{"start 0 searches from the first byte", GbkText("abc"), GbkText("a"), 0, false, 1},
        FindCase{"negative start", GbkText("abc"), GbkText("b"), -4, false, 2},
        FindCase{"start beyond the last byte", GbkText("abc"), GbkText("c"), 4, false, -1},
        FindCase{"position counts from the whole text", GbkText("abcabc"), GbkText("a"), 2, false,
                 4},
        FindCase{"sought longer than the rest", GbkText("abc"), GbkText("bcd"), 1, false, -1},
        FindCase{"case differs", GbkText("xABc"), GbkText("ab"), 1, false, -1},
        FindCase{"ignoring case", GbkText("xABc"), GbkText("ab"), 1, true, 2},
        // A start on a trail byte scans from that byte without realigning.
        FindCase{"start on a trail byte", gbk("比张"), gbk("日"), 2, false, 2},
        // A lead byte as the last byte ends the search.
        FindCase{"lone lead byte at the end", GbkText("a\xB1"), GbkText("z"), 1, false, -1}),
    CaseName());

struct TrimCase {
    const char *what;
    GbkText text;
    GbkText expected;
};

class TrimTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, RemovesOnlyBlanksAtBothEnds) {
    EXPECT_EQ(trimBothEnds(GetParam().text).bytes(), GetParam().expected.bytes())
        << GetParam().what;
}

// Only the ASCII space and the full-width blank count as blanks; tabs, line breaks and punctuation
// such as 、 stay, and blanks between characters are never removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTest,
    testing::Values(
        TrimCase{"mixed full-width and ASCII blanks", gbk("　张　 "), gbk("张")},
        TrimCase{"inner blank stays", gbk("张 三"), gbk("张 三")},
        TrimCase{"inner full-width blank stays", gbk(" 张　三 "), gbk("张　三")},
        TrimCase{"tab and line break stay", GbkText("\tab\n"), GbkText("\tab\n")},
        TrimCase{"blanks only", gbk(" 　 　"), GbkText()}, TrimCase{"empty", GbkText(), GbkText()},
        TrimCase{"leading 、 is not a blank", gbk("、张"), gbk("、张")},
        // A character whose trail byte is A1 followed by A1 of the next character: not a blank.
        TrimCase{"trail byte A1 is not the start of a blank", GbkText("\xB0\xA1\xA1\xA2"),
                 GbkText("\xB0\xA1\xA1\xA2")},
        // A lone lead byte at the end is dropped; the blanks before it stay.
        TrimCase{"lone lead byte", GbkText(gbk("张").bytes() + "  \xB1"),
                 GbkText(gbk("张").bytes() + "  ")},
        TrimCase{"lone lead byte after leading blanks", GbkText("  \xB1"), GbkText()}),
    CaseName());

TEST(GbkTextTest, SameTextComparesBytes) {
    EXPECT_TRUE(sameText(GbkText(), GbkText()));
    // A single space differs from empty text, because sameText does not trim before comparing.
    EXPECT_FALSE(sameText(GbkText(" "), GbkText()));
    EXPECT_TRUE(sameText(gbk("张"), gbk("张")));
    EXPECT_FALSE(sameText(gbk("张"), gbk("章")));
}

TEST(GbkTextTest, JoinTextPutsArgumentsInOrder) {
    // An empty argument adds no byte to the joined result.
    EXPECT_EQ(joinText(gbk("王"), GbkText()), gbk("王"));
    EXPECT_EQ(joinText(gbk("王"), gbk("小"), gbk("明")), gbk("王小明"));
    EXPECT_EQ(joinText(GbkText(), GbkText(), GbkText()), GbkText());
}

TEST(GbkTextTest, IntToTextWritesPlainDecimal) {
    EXPECT_EQ(intToText(0).bytes(), "0");
    EXPECT_EQ(intToText(-5).bytes(), "-5");
    EXPECT_EQ(intToText(2147483647).bytes(), "2147483647");
    // Written as -2147483647 - 1 because 2147483648 does not fit an int, so negating that literal
    // would give a wider type instead of the smallest int32_t.
    EXPECT_EQ(intToText(-2147483647 - 1).bytes(), "-2147483648");
}

TEST(TextCodecTest, RoundTripsCharactersOutsideGbk) {
    // 𠀀 (U+20000) has no GBK code; GB18030 keeps it as four bytes.
    const char *rare = "\xF0\xA0\x80\x80";
    // A one-byte substitute for the rare character would fail both this count and the round trip
    // below.
    EXPECT_EQ(byteLength(gbk(rare)), 4);
    EXPECT_EQ(utf8FromGbk(gbk(rare)), rare);
    EXPECT_EQ(gbk("张").bytes(), "\xD5\xC5");
}

}  // namespace
}  // namespace namer
