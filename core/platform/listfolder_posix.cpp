#include "platform/listfolder.h"
#include "platform/xdgdatahome.h"

#include <cstdlib>
#include <system_error>

namespace namer::platform {

namespace {

std::string_view environment(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::optional<std::filesystem::path> listFolderFor(std::string_view xdgDataHome,
                                                   std::string_view home) {
    std::filesystem::path dataHome(xdgDataHome);
    if (!dataHome.is_absolute()) {
        const std::filesystem::path homeFolder(home);
        if (!homeFolder.is_absolute())
            return std::nullopt;
        dataHome = homeFolder / ".local" / "share";
    }
    return dataHome / "tavelin-namer";
}

std::optional<std::string> listFolder() {
    const std::optional<std::filesystem::path> folder =
        listFolderFor(environment("XDG_DATA_HOME"), environment("HOME"));
    if (!folder)
        return std::nullopt;
    std::error_code ignored;
    std::filesystem::create_directories(*folder, ignored);
    return folder->string();
}

}  // namespace namer::platform
