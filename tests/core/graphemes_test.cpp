/*
 * Checks that graphemeEnd splits UTF-16 text into the clusters a reader sees as single characters.
 * Marks stay with their base, and CR LF, Hangul jamo, emoji joined by ZWJ and pairs of regional
 * indicators each form one cluster. A lone surrogate or a leading mark stands alone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "casename.h"
#include "core/graphemes.h"

namespace namer {
namespace {

struct ClusterCase {
    const char *what;
    std::u16string text;
    std::vector<std::u16string> clusters;

    friend std::ostream &operator<<(std::ostream &os, const ClusterCase &c) { return os << c.what; }
};

class GraphemeClusters : public testing::TestWithParam<ClusterCase> {};

TEST_P(GraphemeClusters, SplitAsReadersSeeCharacters) {
    const std::u16string &text = GetParam().text;
    std::vector<std::u16string> clusters;
    // Walks the text cluster by cluster; each call returns the index just past the cluster that
    // begins at start.
    for (size_t start = 0; start < text.size();) {
        const size_t end = graphemeEnd(text, start);
        // Stops the case if graphemeEnd ever fails to move forward, which would otherwise loop for
        // ever.
        ASSERT_GT(end, start);
        clusters.push_back(text.substr(start, end - start));
        start = end;
    }
    EXPECT_EQ(clusters, GetParam().clusters);
}

// In flagsPairUp the indicators join two by two from the left, so the fifth, 🇩, is left alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, GraphemeClusters,
    testing::Values(
        ClusterCase{"chineseOneEach", u"宝宝", {u"宝", u"宝"}},
        ClusterCase{
            "combiningMarksStayWithTheirBase", u"ae\u0301\u0323b", {u"a", u"e\u0301\u0323", u"b"}},
        ClusterCase{"leadingMarkStandsAlone", u"\u0301a", {u"\u0301", u"a"}},
        ClusterCase{"crLfTogether", u"a\r\n\u0301", {u"a", u"\r\n", u"\u0301"}},
        ClusterCase{"controlTakesNoMark", u"\t\u0301", {u"\t", u"\u0301"}},
        ClusterCase{"surrogatePairWithMark", u"𠮷\u0301a", {u"𠮷\u0301", u"a"}},
        ClusterCase{"loneSurrogate",
                    std::u16string(1, u'\xD842') + u"a",
                    {std::u16string(1, u'\xD842'), u"a"}},
        ClusterCase{"spacingMark", u"\u0915\u093F\u0915", {u"\u0915\u093F", u"\u0915"}},
        ClusterCase{"prependJoinsWhatFollows", u"\u0600\u0661a", {u"\u0600\u0661", u"a"}},
        ClusterCase{"hangulJamo", u"\u1100\u1161\u11A8\u1100", {u"\u1100\u1161\u11A8", u"\u1100"}},
        ClusterCase{"hangulSyllableTakesTrailingJamo",
                    u"\uAC00\u11A8\uAC01\u1161",
                    {u"\uAC00\u11A8", u"\uAC01", u"\u1161"}},
        ClusterCase{"emojiZwjSequence", u"👨\u200D👩\u200D👧a", {u"👨\u200D👩\u200D👧", u"a"}},
        ClusterCase{"zwjWithoutEmojiJoinsNothingAfter", u"a\u200D👩", {u"a\u200D", u"👩"}},
        ClusterCase{"flagsPairUp", u"🇨🇳🇫🇷🇩", {u"🇨🇳", u"🇫🇷", u"🇩"}},
        ClusterCase{"emptyText", u"", {}}),
    CaseName());

TEST(GraphemeEnd, IsTheEndFromTheEndOn) {
    const std::u16string text = u"ab";
    // At or past the end, graphemeEnd returns the text's size instead of an index beyond it, so 5
    // on a two-unit text gives 2.
    EXPECT_EQ(graphemeEnd(text, 2), 2u);
    EXPECT_EQ(graphemeEnd(text, 5), 2u);
}

}  // namespace
}  // namespace namer
