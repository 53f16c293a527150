/*
 * Implements GbkText and its byte-level operations: slicing, searching, trimming, joining and
 * number formatting. Most operations walk the bytes character by character, stepping two bytes
 * after any byte of 0x80 or above, so that a match or a blank is recognised only at a character
 * boundary. Results cut from zero-free text go through the private ZeroFree constructor, which
 * skips the zero scan.
 */
#include "core/gbktext.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace namer {

namespace {

bool isLeadByte(unsigned char byte) {
    return byte >= 0x80;
}

unsigned char byteAt(const std::string &bytes, size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

unsigned char asciiLower(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool matchesAt(const std::string &text, size_t at, const std::string &sought, bool ignoreCase) {
    for (size_t i = 0; i < sought.size(); ++i) {
        unsigned char a = byteAt(text, at + i);
        unsigned char b = byteAt(sought, i);
        if (ignoreCase) {
            a = asciiLower(a);
            b = asciiLower(b);
        }
        if (a != b) {
            return false;
        }
    }
    return true;
}

// Length of the blank that starts at index: 1 for the ASCII space, 2 for the full-width space
// (A1 A1), 0 for anything else.
size_t blankLengthAt(const std::string &bytes, size_t index) {
    if (byteAt(bytes, index) == 0x20) {
        return 1;
    }
    if (byteAt(bytes, index) == 0xA1 && index + 1 < bytes.size() &&
        byteAt(bytes, index + 1) == 0xA1) {
        return 2;
    }
    return 0;
}

}  // namespace

// find returns npos when there is no zero byte, and substr then keeps everything.
GbkText::GbkText(std::string_view bytes) : bytes_(bytes.substr(0, bytes.find('\0'))) {}

int32_t byteLength(const GbkText &text) {
    return static_cast<int32_t>(text.bytes().size());
}

GbkText leftBytes(const GbkText &text, int32_t n) {
    if (n <= 0) {
        return {};
    }
    // substr clamps n to the length, so an n past the end yields the whole text.
    return GbkText(std::string_view(text.bytes()).substr(0, static_cast<size_t>(n)),
                   GbkText::ZeroFree());
}

GbkText midBytes(const GbkText &text, int32_t start, int32_t count) {
    // Widened to 64 bits so that start - 1 cannot overflow when start is the smallest int32_t.
    const int64_t from = int64_t{start} - 1;
    if (from < 0 || from >= byteLength(text) || count <= 0) {
        return {};
    }
    return GbkText(std::string_view(text.bytes())
                       .substr(static_cast<size_t>(from), static_cast<size_t>(count)),
                   GbkText::ZeroFree());
}

int32_t findText(const GbkText &text, const GbkText &sought, int32_t start, bool ignoreCase) {
    const std::string &bytes = text.bytes();
    // A start of 0 or below is clamped to the first byte. An empty sought matches straight away,
    // at that clamped start, as long as it lies inside the text.
    const size_t from = static_cast<size_t>(std::max<int64_t>(int64_t{start} - 1, 0));
    if (from >= bytes.size()) {
        return -1;
    }
    size_t position = from;
    size_t remaining = bytes.size() - from;
    // remaining always equals bytes.size() - position, or 0, so matchesAt never reads past the
    // end.
    while (remaining >= sought.bytes().size()) {
        if (matchesAt(bytes, position, sought.bytes(), ignoreCase)) {
            return static_cast<int32_t>(position + 1);
        }
        // A two-byte character is skipped whole. In bytes 41 C4 E3 42, the positions tried are 1,
        // 2 and 4, never 3. A lead byte in the final position ends the search.
        if (isLeadByte(byteAt(bytes, position))) {
            if (position + 1 >= bytes.size()) {
                return -1;
            }
            position += 2;
            remaining -= std::min<size_t>(remaining, 2);
        } else {
            position += 1;
            remaining -= 1;
        }
    }
    return -1;
}

GbkText trimBothEnds(const GbkText &text) {
    const std::string &bytes = text.bytes();
    size_t begin = 0;
    while (begin < bytes.size()) {
        const size_t blank = blankLengthAt(bytes, begin);
        if (blank == 0) {
            break;
        }
        begin += blank;
    }

    // For 20 41 20 A1 A1, begin becomes 1, a blank run starts at index 2 and is still open at the
    // end, so end = 2 and the result is 41.
    size_t end = bytes.size();
    size_t runStart = bytes.size();
    bool inRun = false;
    size_t index = begin;
    while (index < bytes.size()) {
        if (isLeadByte(byteAt(bytes, index)) && index + 1 >= bytes.size()) {
            // A lead byte with nothing after it is no character: it is dropped, and the blanks
            // before it do not count as trailing.
            end = index;
            inRun = false;
            break;
        }
        const size_t blank = blankLengthAt(bytes, index);
        if (blank > 0) {
            if (!inRun) {
                runStart = index;
                inRun = true;
            }
            index += blank;
        } else {
            inRun = false;
            // Stepping over whole characters means that an A1 which is the second byte of a
            // character never starts a full-width blank.
            index += isLeadByte(byteAt(bytes, index)) ? 2 : 1;
        }
    }
    if (inRun) {
        end = runStart;
    }
    return GbkText(std::string_view(bytes).substr(begin, end - begin), GbkText::ZeroFree());
}

bool sameText(const GbkText &a, const GbkText &b) {
    return a.bytes() == b.bytes();
}

GbkText joinText(const GbkText &t1, const GbkText &t2) {
    return joinText(t1, t2, GbkText());
}

GbkText joinText(const GbkText &t1, const GbkText &t2, const GbkText &t3) {
    GbkText joined;
    // Reserving once makes the joined bytes a single allocation. All three parts are already free
    // of zero bytes, so no scan is needed.
    joined.bytes_.reserve(t1.bytes_.size() + t2.bytes_.size() + t3.bytes_.size());
    joined.bytes_.append(t1.bytes_).append(t2.bytes_).append(t3.bytes_);
    return joined;
}

GbkText intToText(int32_t value) {
    // 16 bytes hold any int32_t, which needs at most 11 characters with its sign.
    char digits[16];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    return GbkText(std::string_view(digits, static_cast<size_t>(written.ptr - digits)),
                   GbkText::ZeroFree());
}

}  // namespace namer
