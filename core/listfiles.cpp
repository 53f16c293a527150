/*
 * Turns list files into lines and writes them back: loadList reads a regular file through the
 * platform layer and appends the lines that splitListLines cuts from it, while writeWholeFile
 * hands bytes to the platform's replacing write.
 */
#include "core/listfiles.h"

#include <algorithm>
#include <iterator>

#include "core/platform/files.h"

namespace namer {

namespace {

GbkText lineWithoutZeros(std::string_view line) {
    std::string kept(line);
    kept.erase(std::remove(kept.begin(), kept.end(), '\0'), kept.end());
    return GbkText(kept);
}

}  // namespace

bool writeWholeFile(const std::string &path, std::string_view bytes) {
    return platform::replaceFile(path, bytes);
}

LineSequence splitListLines(std::string_view bytes) {
    LineSequence lines;
    // One line per LF plus a possible unterminated last line, so the vector never grows while it
    // is filled.
    lines.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    // Lists hold no zero byte; only a damaged file pays for dropping them line by line.
    const bool hasZeros = bytes.find('\0') != std::string_view::npos;
    while (!bytes.empty()) {
        const size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        // A CR is dropped only before an LF: "a\r\nb\r" gives "a" and "b\r".
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (hasZeros) {
            lines.push_back(lineWithoutZeros(line));
        } else {
            lines.emplace_back(line);
        }
    }
    return lines;
}

void loadList(const std::string &path, LineSequence &lines) {
    const std::optional<std::string> bytes = platform::readRegularFile(path, maxListFileBytes);
    // A file that cannot be read leaves lines exactly as they were.
    if (!bytes) {
        return;
    }
    LineSequence read = splitListLines(*bytes);
    lines.insert(lines.end(), std::make_move_iterator(read.begin()),
                 std::make_move_iterator(read.end()));
}

}  // namespace namer
