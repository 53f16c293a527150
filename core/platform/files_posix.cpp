#include "core/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <utility>

namespace namer::platform {

namespace {

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return fd_; }
    // Closes now, reporting whether the data reached the file system.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// Writes all of bytes, resuming after interruptions and short writes.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A name for a temporary file beside path: hidden, and unlikely to be taken, since it carries
// the process id, a per-process counter and the clock. Creation is exclusive all the same.
std::string temporaryNameFor(const std::string &path) {
    static std::atomic<unsigned> counter = 0;
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + "." +
           std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(ticks % 1000000) + ".tmp";
}

// Creates a new temporary file beside path that nobody else has: O_EXCL never follows a link
// and fails on any existing name, so a few names are tried.
int createTemporaryFile(const std::string &path, std::string &temporaryPath) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporaryPath = temporaryNameFor(path);
        const int fd = ::open(temporaryPath.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Reads until the end of the file or past limit bytes; a read error ends the file there.
std::string readUpTo(int fd, std::size_t limit) {
    std::string bytes;
    char buffer[16384];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

}  // namespace

bool replaceFile(const std::string &path, std::string_view bytes) {
    std::string temporaryPath;
    FileDescriptor file(createTemporaryFile(path, temporaryPath));
    if (file.get() < 0)
        return false;
    const bool written = writeAll(file.get(), bytes) && ::fdatasync(file.get()) == 0;
    if (file.close() && written && ::rename(temporaryPath.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporaryPath.c_str());
    return false;
}

std::optional<std::string> readRegularFile(const std::string &path, std::size_t maxBytes) {
    // Looked at before opening, so that opening never waits on a FIFO or wakes a device; and
    // again after, in case the path changed meanwhile.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    FileDescriptor file(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes = readUpTo(file.get(), maxBytes);
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

}  // namespace namer::platform
