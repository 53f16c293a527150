#include "core/listfiles.h"

#include <algorithm>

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
    while (!bytes.empty()) {
        const size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(lineWithoutZeros(line));
    }
    return lines;
}

void loadList(const std::string &path, LineSequence &lines) {
    const std::optional<std::string> bytes = platform::readRegularFile(path, maxListFileBytes);
    if (!bytes) {
        return;
    }
    const LineSequence read = splitListLines(*bytes);
    lines.insert(lines.end(), read.begin(), read.end());
}

}  // namespace namer
