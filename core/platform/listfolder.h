#pragma once

#include <optional>
#include <string>

// Where the list files live. One implementation per platform.
namespace namer::platform {

// The user's own folder for the program's files: on Linux and other POSIX systems
// $XDG_DATA_HOME/tavelin-namer (by default ~/.local/share/tavelin-namer), on Windows
// %LOCALAPPDATA%\tavelin-namer. Nothing when the environment names no such place.
// POSIX: a missing folder is made with mode 0700, and so is each missing one above it. Nothing
// when the folder, or the folder it would be made in, could be changed by someone else (it is
// not the user's own, or its group or others may write it), when the folder is a link, or when
// it cannot be made: start-up then uses the built-in lists.
// Windows: a folder that cannot be made is still returned, and start-up then uses the built-in
// lists all the same.
std::optional<std::string> listFolder();

}  // namespace namer::platform
