#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace namer {

// The part of a control's text that fits in a GbkText of limited length.
struct GbkFit {
    std::size_t units;  // UTF-16 code units kept from the start of the text
    int32_t bytes;      // their length as GbkText
};

// The longest start of text (UTF-16, as edit controls hold it) made of whole grapheme clusters
// whose GbkText takes at most room bytes: a character is never cut in half, nor a combining mark
// parted from its base. Each character is converted once and only as far as room reaches, so a
// paste of any length costs no more than what fits. {0, 0} when room is negative or the first
// cluster does not fit. U+0000 takes no byte, as a GbkText leaves it out; a lone surrogate takes
// one, as the "?" it becomes.
GbkFit fitToGbkBytes(std::u16string_view text, int32_t room);

// The length of text's first line, in UTF-16 code units: all of it up to its first line break
// (CR or LF), or all of it when it has none. A one-line edit box takes no more of a paste.
std::size_t firstLineLength(std::u16string_view text);

}  // namespace namer
