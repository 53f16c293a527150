#pragma once

#include <cstddef>
#include <string_view>

namespace namer {

// Where the grapheme cluster (what a reader takes for one character: a letter with its combining
// marks, an emoji sequence, a Hangul syllable of jamo, a flag, CR LF) that begins at start ends,
// by Unicode's extended grapheme cluster rules; text is UTF-16 and start a cluster boundary. A
// lone surrogate counts as a character. text.size() when start is at or past the end.
std::size_t graphemeEnd(std::u16string_view text, std::size_t start);

}  // namespace namer
