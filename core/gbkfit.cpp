/*
 * Measures how much of a UTF-16 text fits in a limited number of GbkText bytes, one grapheme
 * cluster at a time. fitToGbkBytes asks graphemeEnd for each cluster's end and gbkLength for that
 * cluster's byte count, and stops at the first cluster that would overflow. gbkLength turns a
 * cluster into UTF-8 through appendUtf8 and, unless it is all ASCII, measures its GBK conversion.
 */
#include "core/gbkfit.h"

#include <algorithm>
#include <string>

#include "core/graphemes.h"
#include "core/platform/textcodec.h"
#include "core/utf16.h"

namespace namer {

namespace {

// Standard UTF-8 encoding in one to four bytes; for example, U+00E9 gives 0xC0|(0xE9>>6) = C3,
// then 0x80|(0xE9&0x3F) = A9.
void appendUtf8(std::string &utf8, char32_t character) {
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
    } else if (character < 0x800) {
        utf8 += static_cast<char>(0xC0 | (character >> 6));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (character >> 12));
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (character >> 18));
        utf8 += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// The length of cluster as GbkText; ASCII needs no conversion.
int32_t gbkLength(std::u16string_view cluster) {
    std::string utf8;
    bool ascii = true;
    for (std::size_t at = 0; at < cluster.size();) {
        const Utf16Character character = characterAt(cluster, at);
        at += character.units;
        // U+0000 adds nothing, so a cluster made only of it measures 0 bytes.
        if (character.value == 0) {
            continue;
        }
        // A pair's value lies above the surrogates, so only a lone surrogate falls among them.
        const bool lone = character.value >= 0xD800 && character.value <= 0xDFFF;
        appendUtf8(utf8, lone ? U'?' : character.value);
        ascii = ascii && character.value < 0x80;
    }
    // An all-ASCII cluster is one GbkText byte per UTF-8 byte, so only other clusters pay for a
    // conversion.
    return ascii ? static_cast<int32_t>(utf8.size()) : byteLength(gbkFromUtf8(utf8));
}

}  // namespace

GbkFit fitToGbkBytes(std::u16string_view text, int32_t room) {
    GbkFit fit{0, 0};
    while (fit.units < text.size()) {
        const std::size_t end = graphemeEnd(text, fit.units);
        const int32_t length = gbkLength(text.substr(fit.units, end - fit.units));
        // Comparing with what is left, rather than adding first, keeps the sum within room. With
        // room 3 and "ab" followed by a two-byte character, a and b take 1 byte each, the third
        // needs 2 > 1, and the result is {2, 2}.
        if (length > room - fit.bytes) {
            break;
        }
        fit = {end, fit.bytes + length};
    }
    return fit;
}

std::size_t firstLineLength(std::u16string_view text) {
    // find_first_of gives npos when there is no break, and the min turns that into the whole
    // length.
    return std::min(text.find_first_of(u"\r\n"), text.size());
}

}  // namespace namer
