#pragma once

#include <cstddef>
#include <string_view>

namespace namer {

// One character of UTF-16 text: a surrogate pair is one character of two units, and a lone
// surrogate one of one unit whose value is the surrogate itself.
struct Utf16Character {
    char32_t value;
    std::size_t units;
};

inline bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The character that begins at unit at, which must lie within text.
inline Utf16Character characterAt(std::u16string_view text, std::size_t at) {
    const char16_t unit = text[at];
    if (isHighSurrogate(unit) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
        const char32_t high = unit - 0xD800u;
        const char32_t low = text[at + 1] - 0xDC00u;
        return {0x10000 + (high << 10) + low, 2};
    }
    return {unit, 1};
}

}  // namespace namer
