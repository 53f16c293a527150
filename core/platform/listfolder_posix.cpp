#include "core/platform/listfolder.h"
#include "core/platform/xdgdatahome.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace namer::platform {

namespace {

std::string_view environment(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A folder in which nobody but the user can put, take or change anything: a folder of the user's
// own that neither its group nor others may write, as OpenSSH's strict modes ask of a user's
// files. status comes from lstat where a link must not count as the folder.
bool onlyTheUserCanChange(const struct stat &status) {
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Makes folder and every missing folder above it, each with mode 0700 as the XDG base directory
// rules ask, but only inside a folder that only the user can change. False when that folder is
// not such a one, or a folder cannot be made.
bool createPrivately(const std::filesystem::path &folder) {
    std::vector<std::filesystem::path> missing;
    std::filesystem::path existing = folder;
    struct stat status {};
    while (::stat(existing.c_str(), &status) != 0) {
        if (errno != ENOENT || existing == existing.parent_path())
            return false;
        missing.push_back(existing);
        existing = existing.parent_path();
    }
    if (!onlyTheUserCanChange(status))
        return false;
    for (auto inner = missing.rbegin(); inner != missing.rend(); ++inner) {
        if (::mkdir(inner->c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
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
    struct stat status {};
    const bool found =
        ::lstat(folder->c_str(), &status) == 0 ||
        (errno == ENOENT && createPrivately(*folder) && ::lstat(folder->c_str(), &status) == 0);
    if (!found || !onlyTheUserCanChange(status))
        return std::nullopt;
    return folder->string();
}

}  // namespace namer::platform
