#include "core/platform/listfolder.h"
#include "core/platform/widetext.h"

#include <windows.h>

#include <cstdlib>
#include <string>
#include <string_view>

// The platform's own calls rather than std::filesystem: the latter drags the C++ runtime's whole
// locale machinery into the statically linked program.
namespace namer::platform {

namespace {

bool isSeparator(wchar_t character) {
    return character == L'\\' || character == L'/';
}

// Where the path's root ends, past "C:\" or "\\server\" (also "\\?\"); 0 when the path is not
// absolute: relative, relative to the current drive ("\data") or to a drive's current folder
// ("C:data").
size_t rootLength(std::wstring_view path) {
    const bool driveLetter =
        path.size() >= 3 && path[1] == L':' && isSeparator(path[2]) &&
        ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
    if (driveLetter)
        return 3;
    if (path.size() < 3 || !isSeparator(path[0]) || !isSeparator(path[1]) || isSeparator(path[2]))
        return 0;
    for (size_t at = 3; at < path.size(); ++at) {
        if (isSeparator(path[at]))
            return at + 1;
    }
    return 0;
}

// Makes folder and every missing folder above it below its root; a folder that cannot be made
// shows later, when the lists cannot be written into it.
void createFolders(const std::wstring &folder, size_t root) {
    for (size_t at = root; at < folder.size(); ++at) {
        if (isSeparator(folder[at]) && !isSeparator(folder[at - 1]))
            CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
    }
    CreateDirectoryW(folder.c_str(), nullptr);
}

}  // namespace

// Under the user's local application data: every user may write there, unlike the system's own
// folder, which needs administrator rights since Windows Vista.
std::optional<std::string> listFolder() {
    const wchar_t *localAppData = _wgetenv(L"LOCALAPPDATA");
    const size_t root = localAppData != nullptr ? rootLength(localAppData) : 0;
    if (root == 0)
        return std::nullopt;
    std::wstring folder = localAppData;
    if (!isSeparator(folder.back()))
        folder += L'\\';
    folder += L"tavelin-namer";
    createFolders(folder, root);
    return utf8FromWide(folder);
}

}  // namespace namer::platform
