#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names of the temporary files that replace a list file, the same on every platform.
namespace namer::platform {

// The name of the temporary file beside fileName that the process writer tries at attempt:
// hidden, and telling whose it is, ".nzz.txt.4711-0.tmp".
std::string temporaryName(std::string_view fileName, unsigned long writer, int attempt);

// The process that wrote name, when name is the temporary of fileName that some version of the
// program made (earlier ones added the clock: ".nzz.txt.4711-3-52812.tmp"); nothing for any
// other name, and for a process id of 0 or beyond 32 bits.
std::optional<unsigned long> temporaryWriter(std::string_view name, std::string_view fileName);

}  // namespace namer::platform
