/*
 * Builds and parses the names of a file's temporaries. temporaryName composes
 * ".<fileName>.<writer>-<attempt>.tmp". temporaryWriter accepts any name with that file's prefix
 * and the ".tmp" suffix whose middle is a decimal id followed by dash-separated digit runs, and
 * returns that id. Both build the prefix through temporaryPrefix, so they agree on it.
 */
#include "core/platform/temporaryname.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace namer::platform {

namespace {

constexpr std::string_view suffix = ".tmp";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// ".<fileName>.", which every temporary of that file begins with. Appended piece by piece: GCC
// 12 at -O3 warns falsely of overlapping copies in "." + std::string(…).
std::string temporaryPrefix(std::string_view fileName) {
    std::string prefix(".");
    prefix.append(fileName).append(".");
    return prefix;
}

}  // namespace

std::string temporaryName(std::string_view fileName, unsigned long writer, int attempt) {
    std::string name = temporaryPrefix(fileName);
    name.append(std::to_string(writer)).append("-").append(std::to_string(attempt)).append(suffix);
    return name;
}

std::optional<unsigned long> temporaryWriter(std::string_view name, std::string_view fileName) {
    const std::string prefix = temporaryPrefix(fileName);
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) {
        return std::nullopt;
    }
    // What is left is "<writer>-<numbers>", the numbers separated by '-'.
    const std::string_view numbers =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Only the first dash splits the middle: for ".a.txt.12-3-45.tmp" the middle is "12-3-45", the
    // id is "12" and rest is "3-45", which passes because it starts and ends with a digit and
    // holds no "--".
    const size_t dash = numbers.find('-');
    const std::string_view rest = dash == std::string_view::npos ? "" : numbers.substr(dash + 1);
    if (rest.empty() || !isDigit(rest.front()) || !isDigit(rest.back()) ||
        rest.find("--") != std::string_view::npos ||
        !std::all_of(rest.begin(), rest.end(), [](char c) { return isDigit(c) || c == '-'; })) {
        return std::nullopt;
    }
    std::uint32_t writer = 0;
    const std::string_view id = numbers.substr(0, dash);
    // Parsing into a 32-bit value reports an id above 4294967295 as an error; the end check
    // rejects an id such as "12a", and 0 is refused.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), writer);
    if (id.empty() || error != std::errc() || end != id.data() + id.size() || writer == 0) {
        return std::nullopt;
    }
    return writer;
}

}  // namespace namer::platform
