#pragma once

#include <string>

namespace namer::win32 {

// Opens target with the shell's "open" action in a normal window; when that fails, starts the
// program registered for ".htm" files with target as its argument. True when either started.
bool openLink(const std::wstring &target);

// The command line that opens target with a registered command: "%1" (or "%L") replaced by
// target, or target appended in quotes when the command names no place for it. Empty for an
// empty command.
std::wstring commandLineFor(const std::wstring &command, const std::wstring &target);

}  // namespace namer::win32
