#include "core/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <limits>
#include <utility>

#include "core/platform/temporaryname.h"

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

// Whether the process has ended; one that runs as another user counts as running.
bool processHasEnded(unsigned long id) {
    return id <= static_cast<unsigned long>(std::numeric_limits<pid_t>::max()) &&
           ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

// Removes the temporaries of fileName in folder whose writer has ended. A killed start leaves
// one only where the file system has no unnamed files, or between naming its file and the
// rename.
void removeStaleTemporaries(const std::string &folder, std::string_view fileName) {
    DIR *entries = ::opendir(folder.c_str());
    if (entries == nullptr)
        return;
    while (const dirent *entry = ::readdir(entries)) {
        const std::optional<unsigned long> writer = temporaryWriter(entry->d_name, fileName);
        if (writer && processHasEnded(*writer))
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

// Gives a new file a fresh temporary name beside fileName: name(candidate) makes it, failing
// with EEXIST on a name that is taken, which is then passed over. The name, or nothing.
std::optional<std::string> nameFreshly(const std::string &folder, std::string_view fileName,
                                       const std::function<bool(const char *)> &name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string candidate =
            folder + temporaryName(fileName, static_cast<unsigned long>(::getpid()), attempt);
        if (name(candidate.c_str()))
            return candidate;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// Renames the finished temporary file over folder/fileName, or removes it.
bool renameIntoPlace(const std::string &temporary, const std::string &folder,
                     std::string_view fileName) {
    const std::string path = folder + std::string(fileName);
    if (::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

bool writeAndFlush(const FileDescriptor &file, std::string_view bytes) {
    return writeAll(file.get(), bytes) && ::fdatasync(file.get()) == 0;
}

// The file has no name until it is written whole, so a writer that dies first leaves nothing.
// It is then linked under a temporary name (a link cannot replace an existing name) and renamed.
bool replaceThroughUnnamedFile(FileDescriptor &file, const std::string &folder,
                               std::string_view fileName, std::string_view bytes) {
    if (!writeAndFlush(file, bytes))
        return false;
    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    const std::optional<std::string> temporary =
        nameFreshly(folder, fileName, [&](const char *candidate) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate, AT_SYMLINK_FOLLOW) == 0;
        });
    if (!temporary)
        return false;
    if (!file.close()) {
        ::unlink(temporary->c_str());
        return false;
    }
    return renameIntoPlace(*temporary, folder, fileName);
}

// Where the file system has no unnamed files: created under a temporary name, exclusively, so
// that nothing already there (a link, another writer's file) is ever written through.
bool replaceThroughNamedFile(const std::string &folder, std::string_view fileName,
                             std::string_view bytes) {
    int created = -1;
    const std::optional<std::string> temporary =
        nameFreshly(folder, fileName, [&](const char *candidate) {
            created = ::open(candidate, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            return created >= 0;
        });
    if (!temporary)
        return false;
    FileDescriptor file(created);
    if (!writeAndFlush(file, bytes) || !file.close()) {
        ::unlink(temporary->c_str());
        return false;
    }
    return renameIntoPlace(*temporary, folder, fileName);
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
    // The folder keeps its final slash, so that a name can be put after it.
    const size_t nameStart = path.rfind('/') + 1;  // 0 without a slash
    const std::string folder = nameStart == 0 ? "./" : path.substr(0, nameStart);
    const std::string fileName = path.substr(nameStart);
    removeStaleTemporaries(folder, fileName);
    FileDescriptor unnamed(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644));
    if (unnamed.get() >= 0)
        return replaceThroughUnnamedFile(unnamed, folder, fileName, bytes);
    // A file system without unnamed files says EOPNOTSUPP; a kernel without them, EISDIR.
    if (errno == EOPNOTSUPP || errno == EISDIR)
        return replaceThroughNamedFile(folder, fileName, bytes);
    return false;
}

std::optional<std::string> readRegularFile(const std::string &path, std::size_t maxBytes) {
    // Looked at before opening, so that opening never waits on a FIFO or wakes a device; and
    // again after, in case the path changed meanwhile. A link counts as no file at all: the
    // list file was just renamed into place, so a link there was put by someone else.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    FileDescriptor file(
        ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes = readUpTo(file.get(), maxBytes);
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

}  // namespace namer::platform
