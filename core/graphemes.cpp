/*
 * Finds grapheme cluster boundaries in UTF-16 text. graphemeBreakOf classes a code point,
 * computing Hangul syllables and binary-searching the sorted range table for everything else.
 * graphemeEnd reads characters forward from a boundary and applies the pairwise rules in
 * staysTogether. It carries the state for the rules that look further back itself: an emoji ZWJ
 * sequence, and the parity of a run of regional indicators.
 */
#include "core/graphemes.h"

#include <algorithm>

#include "core/graphemebreak.h"
#include "core/utf16.h"

namespace namer {

namespace {

// The precomposed Hangul syllables, where every 28th syllable carries no trailing consonant.
constexpr char32_t hangulFirst = 0xAC00;
constexpr char32_t hangulLast = 0xD7A3;
constexpr char32_t hangulTrailingCount = 28;

// The classes after which, or before which, a break always falls (GB4, GB5), except for CR LF.
bool isControlLike(GraphemeBreak kind) {
    return kind == GraphemeBreak::control || kind == GraphemeBreak::cr || kind == GraphemeBreak::lf;
}

// Whether nothing may come between previous and next (rules GB6 to GB9b); the rules that look
// further back are the caller's.
bool staysTogether(GraphemeBreak previous, GraphemeBreak next) {
    using enum GraphemeBreak;
    // Extend, ZWJ and SpacingMark never start a cluster after another character (GB9, GB9a). After
    // a Prepend nothing breaks (GB9b), and Hangul jamo join as syllables do (GB6 to GB8).
    switch (next) {
        case extend:
        case zwj:
        case spacingMark:
            return true;
        default:
            break;
    }
    switch (previous) {
        case prepend:
            return true;
        case l:
            return next == l || next == v || next == lv || next == lvt;
        case lv:
        case v:
            return next == v || next == t;
        case lvt:
        case t:
            return next == t;
        default:
            return false;
    }
}

}  // namespace

GraphemeBreak graphemeBreakOf(char32_t character) {
    if (character >= hangulFirst && character <= hangulLast) {
        // U+AC00 gives 0 and so LV; U+AC01 gives 1 and so LVT.
        return (character - hangulFirst) % hangulTrailingCount == 0 ? GraphemeBreak::lv
                                                                    : GraphemeBreak::lvt;
    }
    const GraphemeRange *end = graphemeRanges + graphemeRangeCount;
    // upper_bound returns the first range beginning after character. Only the range before it can
    // contain character, and it does so only if character does not lie past that range's last.
    const GraphemeRange *found = std::upper_bound(
        graphemeRanges, end, character,
        [](char32_t sought, const GraphemeRange &range) { return sought < range.first; });
    if (found == graphemeRanges || (found - 1)->last < character) {
        return GraphemeBreak::other;
    }
    return (found - 1)->kind;
}

std::size_t graphemeEnd(std::u16string_view text, std::size_t start) {
    if (start >= text.size()) {
        return text.size();
    }
    const Utf16Character first = characterAt(text, start);
    std::size_t end = start + first.units;
    GraphemeBreak previous = graphemeBreakOf(first.value);
    // CR keeps a directly following LF and nothing else (GB3, GB4).
    if (previous == GraphemeBreak::cr) {
        return end < text.size() && text[end] == u'\n' ? end + 1 : end;
    }
    if (isControlLike(previous)) {
        return end;
    }
    // For GB11: an Extended_Pictographic followed by Extend characters only, then ZWJ.
    bool pictographicRun = previous == GraphemeBreak::extendedPictographic;
    bool zwjAfterPictographic = false;
    // For GB12 and GB13: regional indicators pair up from the cluster's start.
    int regionalIndicators = previous == GraphemeBreak::regionalIndicator ? 1 : 0;
    while (end < text.size()) {
        const Utf16Character next = characterAt(text, end);
        const GraphemeBreak kind = graphemeBreakOf(next.value);
        if (isControlLike(kind)) {
            break;
        }
        // GB11: a pictographic character directly after a ZWJ joins only if that ZWJ followed a
        // pictographic character and its Extend characters, as in pictographic, ZWJ, pictographic.
        const bool emojiJoined = kind == GraphemeBreak::extendedPictographic &&
                                 previous == GraphemeBreak::zwj && zwjAfterPictographic;
        // An odd count means the previous indicator is still unpaired. With three indicators in a
        // row, the second joins at count 1, while the third meets count 2 and starts a new
        // cluster.
        const bool flagPair = kind == GraphemeBreak::regionalIndicator &&
                              previous == GraphemeBreak::regionalIndicator &&
                              regionalIndicators % 2 == 1;
        if (!emojiJoined && !flagPair && !staysTogether(previous, kind)) {
            break;
        }
        // Both flags are derived from the character just accepted, so any other class in between
        // ends the emoji sequence.
        zwjAfterPictographic = kind == GraphemeBreak::zwj && pictographicRun;
        pictographicRun = kind == GraphemeBreak::extendedPictographic ||
                          (pictographicRun && kind == GraphemeBreak::extend);
        regionalIndicators = kind == GraphemeBreak::regionalIndicator ? regionalIndicators + 1 : 0;
        previous = kind;
        end += next.units;
    }
    return end;
}

}  // namespace namer
