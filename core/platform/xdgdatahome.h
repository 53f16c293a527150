#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace namer::platform {

// The list folder by the XDG base directory rules: xdgDataHome/tavelin-namer when it is an
// absolute path, home/.local/share/tavelin-namer otherwise (a relative or empty one is
// ignored). Nothing when home is not an absolute path either.
std::optional<std::filesystem::path> listFolderFor(std::string_view xdgDataHome,
                                                   std::string_view home);

}  // namespace namer::platform
