#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the list files go: $XDG_DATA_HOME/tavelin-namer when XDG_DATA_HOME is an absolute path,
// home/.local/share/tavelin-namer otherwise (a relative or empty one is ignored, as the XDG base
// directory rules ask). Nothing when home is not an absolute path either: there is then no place
// of the user's to write to.
std::optional<std::filesystem::path> listFolderFor(std::string_view xdgDataHome,
                                                   std::string_view home);

// listFolderFor the environment (XDG_DATA_HOME and HOME), created when missing. A folder that
// cannot be created is still returned: start-up then falls back to the built-in lists.
std::optional<std::string> listFolder();
