#include "core/platform/files.h"

#include <windows.h>

#include <string>
#include <utility>

#include "core/platform/temporaryname.h"
#include "core/platform/widetext.h"

namespace namer::platform {

namespace {

// Closes the handle when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid())
            CloseHandle(handle_);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes now, reporting whether that succeeded.
    bool close() { return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE handle_;
};

// Whether the process has ended. One that cannot be looked at (another user's) counts as running.
bool processHasEnded(unsigned long id) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (process == nullptr)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// Removes the temporaries of fileName in folder (which ends in a separator, or is empty) whose
// writer has ended, as a killed start leaves them. A writer's open file cannot be removed anyway:
// it shares nothing.
void removeStaleTemporaries(const std::string &folder, std::string_view fileName) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileExW(wideFromUtf8(folder + "*").c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = utf8FromWide(found.cFileName);
        const std::optional<unsigned long> writer = temporaryWriter(name, fileName);
        if (writer && processHasEnded(*writer))
            DeleteFileW(wideFromUtf8(folder + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Takes the hidden mark off a finished file, before it becomes the list file.
bool unhide(HANDLE file) {
    FILE_BASIC_INFO basic{};  // times of zero stay as they are
    basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != 0;
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk =
            bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Reads until the end of the file or past limit bytes; a read error ends the file there.
std::string readUpTo(HANDLE file, std::size_t limit) {
    std::string bytes;
    char buffer[16384];
    while (bytes.size() <= limit) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr) || got == 0)
            break;
        bytes.append(buffer, got);
    }
    return bytes;
}

}  // namespace

bool replaceFile(const std::string &path, std::string_view bytes) {
    const std::wstring target = wideFromUtf8(path);
    if (target.empty())
        return false;
    // The folder keeps its final separator, so that a name can be put after it.
    const size_t nameStart = path.find_last_of("\\/") + 1;  // 0 without a separator
    const std::string folder = path.substr(0, nameStart);
    const std::string fileName = path.substr(nameStart);
    removeStaleTemporaries(folder, fileName);
    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = wideFromUtf8(folder + temporaryName(fileName, GetCurrentProcessId(), attempt));
        // No sharing: nobody else may open the file while it is being written. Hidden while it
        // is a temporary file.
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    FileHandle file(created);
    if (!file.valid())
        return false;
    const bool written =
        writeAll(file.get(), bytes) && unhide(file.get()) && FlushFileBuffers(file.get());
    if (file.close() && written &&
        MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

std::optional<std::string> readRegularFile(const std::string &path, std::size_t maxBytes) {
    const std::wstring source = wideFromUtf8(path);
    if (source.empty())
        return std::nullopt;
    // Read and write access, letting others read and write meanwhile. A folder cannot be opened
    // this way; a pipe or a device can, so the file's type is checked.
    FileHandle file(CreateFileW(source.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK)
        return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) ||
        static_cast<unsigned long long>(size.QuadPart) > maxBytes)
        return std::nullopt;
    std::string bytes = readUpTo(file.get(), maxBytes);
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

}  // namespace namer::platform
