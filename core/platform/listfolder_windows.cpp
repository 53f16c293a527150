#include "platform/listfolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace namer::platform {

// Under the user's local application data: every user may write there, unlike the system's own
// folder, which needs administrator rights since Windows Vista.
std::optional<std::string> listFolder() {
    const wchar_t *localAppData = _wgetenv(L"LOCALAPPDATA");
    if (localAppData == nullptr || !std::filesystem::path(localAppData).is_absolute())
        return std::nullopt;
    const std::filesystem::path folder = std::filesystem::path(localAppData) / L"tavelin-namer";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::u8string utf8 = folder.u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace namer::platform
