#pragma once

#include <optional>
#include <string>

// Where the list files live. One implementation per platform.
namespace namer::platform {

// The user's own folder for the program's files, created when missing: on Linux and other
// POSIX systems $XDG_DATA_HOME/tavelin-namer (by default ~/.local/share/tavelin-namer), on
// Windows %LOCALAPPDATA%\tavelin-namer. Nothing when the environment names no such place. A
// folder that cannot be created is still returned: start-up then uses the built-in lists.
std::optional<std::string> listFolder();

}  // namespace namer::platform
