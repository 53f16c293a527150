#pragma once

#include <cstddef>

namespace namer {

// A character's class for finding grapheme cluster boundaries: Unicode's Grapheme_Cluster_Break
// values, with Extended_Pictographic folded in (no character is both that and anything but
// other), and the Hangul syllables LV and LVT worked out from the code point.
enum class GraphemeBreak : unsigned char {
    other,
    cr,
    lf,
    control,
    extend,
    zwj,
    regionalIndicator,
    prepend,
    spacingMark,
    l,
    v,
    t,
    lv,
    lvt,
    extendedPictographic,
};

struct GraphemeRange {
    char32_t first;
    char32_t last;
    GraphemeBreak kind;
};

// The classes other than other, in ascending order of code point, without overlaps.
extern const GraphemeRange graphemeRanges[];
extern const std::size_t graphemeRangeCount;

GraphemeBreak graphemeBreakOf(char32_t character);

}  // namespace namer
