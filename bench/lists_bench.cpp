// Start-up's list loading against its floors: the whole of it (write, read back, fill) against
// the same writes, renames and reads on the same bytes split into views, with and without
// flushing the files to the disk; and the splitting and filling alone against splitting the
// bytes into views.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/allocationcount.h"
#include "core/characterlists.h"
#include "core/listloading.h"

namespace namer {
namespace {

// A new empty folder for one benchmark's list files, removed with it.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "namer-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    BenchFolder(const BenchFolder &) = delete;
    BenchFolder &operator=(const BenchFolder &) = delete;

    std::string path;
};

void BM_LoadAllLists(benchmark::State &state) {
    const BenchFolder folder;
    for (auto _ : state) {
        ListStores stores;
        LineSequence featuredLines;
        LineSequence commonLines;
        loadAllLists(folder.path, stores, featuredLines, commonLines);
        benchmark::DoNotOptimize(&stores);
    }
}
BENCHMARK(BM_LoadAllLists)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A pair's file written the way start-up writes it: a new file without a name in the same
// folder, written whole, flushed to the disk when sync, then named and renamed over the list.
void writeThenRename(const std::string &folder, const std::string &path, std::string_view bytes,
                     bool sync) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    if (sync)
        ::fdatasync(fd);
    const std::string temporary = path + ".tmp";
    ::linkat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(fd)).c_str(), AT_FDCWD, temporary.c_str(),
             AT_SYMLINK_FOLLOW);
    ::close(fd);
    ::rename(temporary.c_str(), path.c_str());
}

// Read back as start-up reads it, until the end of the file.
size_t readBack(const std::string &path, std::vector<char> &buffer) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    ::fstat(fd, &status);
    size_t size = 0;
    for (ssize_t got; (got = ::read(fd, buffer.data() + size, buffer.size() - size)) > 0;)
        size += static_cast<size_t>(got);
    ::close(fd);
    return size;
}

// Each line a view, CR LF dropped, and a featured line further into its character and its
// meaning: the least filling of a store.
void splitIntoViews(std::string_view bytes, Fill fill) {
    std::vector<std::string_view> cells;
    cells.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n') + 1) * 2);
    while (!bytes.empty()) {
        const size_t lf = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(std::min(lf + 1, bytes.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (fill == Fill::featured) {
            cells.push_back(line.substr(0, 2));
            cells.push_back(line.substr(std::min<size_t>(3, line.size())));
        } else {
            cells.push_back(line);
        }
    }
    benchmark::DoNotOptimize(cells.data());
}

// The writes, renames and reads of start-up's list loading on the same bytes, in the same order,
// each file then split into views; with sync:1 every file is flushed to the disk as start-up
// flushes it, with sync:0 it is left to the system.
void BM_LoadAllListsFloor(benchmark::State &state) {
    const bool sync = state.range(0) != 0;
    const BenchFolder folder;
    std::vector<char> buffer(maxListFileBytes);
    for (auto _ : state) {
        for (const auto &pair :
             {std::array{ListId::nzz, ListId::nhz}, std::array{ListId::azz, ListId::ahz}}) {
            for (ListId id : pair) {
                writeThenRename(folder.path,
                                folder.path + "/" + std::string(characterList(id).fileName),
                                characterList(id).bytes, sync);
            }
            for (ListId id : pair) {
                const size_t size =
                    readBack(folder.path + "/" + std::string(characterList(id).fileName), buffer);
                splitIntoViews(std::string_view(buffer.data(), size), characterList(id).fill);
            }
        }
    }
}
BENCHMARK(BM_LoadAllListsFloor)
    ->ArgName("sync")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_SplitAndFill(benchmark::State &state) {
    const int64_t start = allocationsSoFar();
    for (auto _ : state) {
        ListStores stores;
        for (ListId id : allLists()) {
            const CharacterList &list = characterList(id);
            fillStore(stores[id], splitListLines(list.bytes), list.fill);
        }
        benchmark::DoNotOptimize(&stores);
    }
    reportAllocations(state, start);
}
BENCHMARK(BM_SplitAndFill)->Unit(benchmark::kMicrosecond);

// Each list split into views of its lines, CR LF dropped, and a featured line further into its
// character and its meaning.
void BM_SplitIntoViewsFloor(benchmark::State &state) {
    const int64_t start = allocationsSoFar();
    for (auto _ : state) {
        for (ListId id : allLists()) {
            const CharacterList &list = characterList(id);
            splitIntoViews(list.bytes, list.fill);
        }
    }
    reportAllocations(state, start);
}
BENCHMARK(BM_SplitIntoViewsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace namer
