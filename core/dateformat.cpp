#include "core/dateformat.h"

#include <algorithm>
#include <array>

namespace namer {

namespace {

// The characters that part the fields of a date: space, comma, and their Chinese forms.
constexpr std::array<std::string_view, 5> separators{" ", ",", "\u3000", "\uFF0C", "\u3001"};

// The length of the separator at the start of text; 0 when none is there.
size_t separatorAt(std::string_view text) {
    for (std::string_view separator : separators) {
        if (text.starts_with(separator))
            return separator.size();
    }
    return 0;
}

// The length of the separator at the end of text; 0 when none is there.
size_t separatorBefore(std::string_view text) {
    for (std::string_view separator : separators) {
        if (text.ends_with(separator))
            return separator.size();
    }
    return 0;
}

// Copies picture with each run of one character rewritten: rewrite(run, rest) gives the text for
// the run and how many bytes of the rest it swallows. Quoted literals are copied as they are.
template <typename Rewrite>
std::string rewriteFields(std::string_view picture, Rewrite rewrite) {
    std::string kept;
    for (size_t at = 0; at < picture.size();) {
        if (picture[at] == '\'') {
            const size_t closing = picture.find('\'', at + 1);
            const size_t end = closing == std::string_view::npos ? picture.size() : closing + 1;
            kept.append(picture.substr(at, end - at));
            at = end;
            continue;
        }
        size_t run = at;
        while (run < picture.size() && picture[run] == picture[at])
            ++run;
        const auto [text, swallowed] = rewrite(picture.substr(at, run - at), picture.substr(run));
        kept.append(text);
        at = run + swallowed;
    }
    return kept;
}

}  // namespace

std::string withoutWeekday(std::string_view picture) {
    std::string kept = rewriteFields(picture, [](std::string_view run, std::string_view rest) {
        if (run.front() != 'd' || run.size() < 3)
            return std::pair{std::string(run), size_t{0}};
        size_t swallowed = 0;
        while (size_t length = separatorAt(rest.substr(swallowed)))
            swallowed += length;
        return std::pair{std::string(), swallowed};
    });
    while (size_t length = separatorBefore(kept))
        kept.resize(kept.size() - length);
    return kept;
}

std::string withFourDigitYear(std::string_view picture) {
    return rewriteFields(picture, [](std::string_view run, std::string_view) {
        const bool shortYear = run.front() == 'y' && run.size() < 4;
        return std::pair{shortYear ? std::string("yyyy") : std::string(run), size_t{0}};
    });
}

std::string chooseDateFormat(std::string_view longPicture, std::string_view shortPicture, int year,
                             int room, const DateWidth &width) {
    const std::string longFormat = withFourDigitYear(withoutWeekday(longPicture));
    if (!longFormat.empty()) {
        int widest = 0;
        for (int month = 1; month <= 12; ++month)
            widest = std::max(widest, width(longFormat, year, month, 28));
        if (widest <= room)
            return longFormat;
    }
    return withFourDigitYear(shortPicture);
}

}  // namespace namer
