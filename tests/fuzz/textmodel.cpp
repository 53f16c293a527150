#include "textmodel.h"

#include <algorithm>
#include <vector>

namespace textmodel {

namespace {

struct Character {
    size_t at;
    size_t size;
    bool incomplete;
};

// The characters of text from byte index from on, in order.
std::vector<Character> characters(const std::string &text, size_t from) {
    std::vector<Character> result;
    size_t at = from;
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            result.push_back({at, 1, false});
        } else if (at + 1 == text.size()) {
            result.push_back({at, 1, true});
        } else {
            result.push_back({at, 2, false});
        }
        at += result.back().size;
    }
    return result;
}

bool isBlank(const std::string &text, const Character &c) {
    const std::string bytes = text.substr(c.at, c.size);
    return bytes == " " || bytes == "\xA1\xA1";
}

bool sameIgnoringCase(char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(a) == lower(b);
}

}  // namespace

std::string keptBytes(const std::string &bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

std::string left(const std::string &text, int32_t n) {
    if (n <= 0) {
        return "";
    }
    if (n >= static_cast<int64_t>(text.size())) {
        return text;
    }
    return text.substr(0, static_cast<size_t>(n));
}

std::string mid(const std::string &text, int32_t start, int32_t count) {
    const int64_t length = static_cast<int64_t>(text.size());
    const int64_t p = int64_t{start} - 1;
    if (p < 0 || p >= length || count <= 0) {
        return "";
    }
    const int64_t taken = std::min<int64_t>(count, length - p);
    return text.substr(static_cast<size_t>(p), static_cast<size_t>(taken));
}

// A match is tried at every character that begins at or after the scan's first byte, counting
// characters from that byte, while sought still fits into the rest of the text.
int32_t find(const std::string &text, const std::string &sought, int32_t start, bool ignoreCase) {
    const int64_t from = std::max<int64_t>(int64_t{start} - 1, 0);
    if (from >= static_cast<int64_t>(text.size())) {
        return -1;
    }
    for (const Character &c : characters(text, static_cast<size_t>(from))) {
        if (c.at + sought.size() > text.size()) {
            return -1;
        }
        const std::string candidate = text.substr(c.at, sought.size());
        const bool matches = ignoreCase ? std::equal(candidate.begin(), candidate.end(),
                                                     sought.begin(), sameIgnoringCase)
                                        : candidate == sought;
        if (matches) {
            return static_cast<int32_t>(c.at + 1);
        }
    }
    return -1;
}

// Drops the blank characters at the start, then either an incomplete character at the end
// (the blanks before it stay) or the blank characters at the end.
std::string trim(const std::string &text) {
    const std::vector<Character> all = characters(text, 0);
    size_t first = 0;
    while (first < all.size() && isBlank(text, all[first])) {
        ++first;
    }
    size_t last = all.size();
    if (last > first && all[last - 1].incomplete) {
        --last;
    } else {
        while (last > first && isBlank(text, all[last - 1])) {
            --last;
        }
    }
    if (first == last) {
        return "";
    }
    const size_t begin = all[first].at;
    const size_t end = all[last - 1].at + all[last - 1].size;
    return text.substr(begin, end - begin);
}

std::string decimal(int32_t value) {
    int64_t magnitude = value < 0 ? -int64_t{value} : int64_t{value};
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    return value < 0 ? "-" + digits : digits;
}

}  // namespace textmodel
