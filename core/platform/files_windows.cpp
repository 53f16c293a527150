#include "core/platform/files.h"

#include <windows.h>

#include <atomic>
#include <string>
#include <utility>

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

// A hidden name beside path for a new file, unlikely to be taken: it carries the process id,
// a per-process counter and the tick count. Creation is exclusive all the same.
std::wstring temporaryNameFor(const std::wstring &path) {
    static std::atomic<unsigned> counter = 0;
    const size_t separator = path.find_last_of(L"\\/");
    const size_t nameStart = separator == std::wstring::npos ? 0 : separator + 1;
    return path.substr(0, nameStart) + L"." + path.substr(nameStart) + L"." +
           std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++) + L"-" +
           std::to_wstring(GetTickCount() % 1000000) + L".tmp";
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
    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = temporaryNameFor(target);
        // No sharing: nobody else may open the file while it is being written.
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    FileHandle file(created);
    if (!file.valid())
        return false;
    const bool written = writeAll(file.get(), bytes) && FlushFileBuffers(file.get());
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
