// The list reader's line split against its rules: a line ends at each LF, which is dropped
// along with one CR right before it; the rest after the last LF is a line unless it is empty;
// zero bytes are dropped. So the lines joined with LF, plus the final LF if the file ends with
// one, give back the file without those CRs and zeros, and there is one line per LF, plus one
// for a non-empty rest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzzcheck.h"
#include "core/listfiles.h"

namespace {

std::string withoutCrBeforeLfAndZeros(std::string_view file) {
    std::string kept;
    for (size_t i = 0; i < file.size(); ++i) {
        const bool crBeforeLf = file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n';
        if (file[i] != '\0' && !crBeforeLf) {
            kept.push_back(file[i]);
        }
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view file(reinterpret_cast<const char *>(data), size);
    const namer::LineSequence lines = namer::splitListLines(file);

    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i].bytes();
        fuzzcheck::require(line.find('\n') == std::string::npos, "a line holds no LF");
        joined += (i == 0 ? "" : "\n") + line;
    }
    const bool endsWithLf = !file.empty() && file.back() == '\n';
    if (endsWithLf) {
        joined += '\n';
    }
    fuzzcheck::requireBytes("the lines joined with LF give back the file", joined,
                            withoutCrBeforeLfAndZeros(file));

    const auto lineFeeds = std::count(file.begin(), file.end(), '\n');
    const bool restIsLine = !file.empty() && !endsWithLf;
    fuzzcheck::requireNumber("one line per LF, plus one for a non-empty rest",
                             static_cast<int64_t>(lines.size()), lineFeeds + (restIsLine ? 1 : 0));
    return 0;
}
