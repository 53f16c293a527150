#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/gbktext.h"

namespace namer {

using LineSequence = std::vector<GbkText>;

// The longest list file that is read back, far above the largest built-in list; a longer file
// counts as one that cannot be read.
constexpr std::size_t maxListFileBytes = 1 << 20;

// Replaces whatever stands at path with a file holding bytes, safely: a new file is written
// beside it and renamed over it, never writing through a link. False on any failure, which it
// does not report otherwise; the old file then stays as it was.
bool writeWholeFile(const std::string &path, std::string_view bytes);

// Splits bytes into lines the way the list files are read: a line ends at LF, which is dropped
// along with one CR before it; the rest after the last LF is a line unless it is empty. Zero
// bytes are dropped from the lines, since a GbkText cannot hold them.
LineSequence splitListLines(std::string_view bytes);

// Appends the lines of the existing regular file at path to lines; adds nothing when it cannot be
// opened for reading and writing, is not a regular file, or is longer than maxListFileBytes. A
// read error ends the file there.
void loadList(const std::string &path, LineSequence &lines);

}  // namespace namer
