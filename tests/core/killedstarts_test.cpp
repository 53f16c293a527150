// Starts killed while they write the list files: whatever the moment, each list file stays whole,
// old or new, and the next start leaves no temporary file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "builtinstores.h"
#include "casename.h"
#include "olderversion.h"
#include "tempfolder.h"
#include "withoutunnamedfiles.h"

namespace namer {
namespace {

using Clock = std::chrono::steady_clock;

struct FileSystemCase {
    const char *what;
    bool withoutUnnamedFiles;
};

// One start's list loading in a child process, on the row's kind of file system. It reports on
// the pipe when it begins ('b') and when it has ended ('e'); its exit status says whether every
// store holds its built-in list.
class Start {
public:
    Start(const std::string &folder, bool withoutUnnamedFiles) {
        int report[2];
        if (pipe(report) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(report[0]);
            if (withoutUnnamedFiles && !refuseUnnamedTemporaryFiles()) {
                _exit(2);
            }
            const bool begun = write(report[1], "b", 1) == 1;
            const ListStores stores = storesLoadedFrom(folder);
            const bool ended = write(report[1], "e", 1) == 1;
            _exit(begun && ended && holdBuiltInLists(stores) ? 0 : 1);
        }
        close(report[1]);
        report_ = report[0];
    }
    ~Start() {
        if (report_ >= 0) {
            close(report_);
        }
    }
    Start(const Start &) = delete;
    Start &operator=(const Start &) = delete;

    bool begun() { return nextReport() == 'b'; }
    // Waits for the child's end and tells whether it finished loading first.
    bool endedAfterLoading() {
        if (pid_ > 0) {
            waitpid(pid_, &status_, 0);
        }
        return nextReport() == 'e';
    }
    // Never with a pid of -1, which would signal every process there is.
    void kill(int signal) const {
        if (pid_ > 0) {
            ::kill(pid_, signal);
        }
    }
    bool succeeded() const { return WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

private:
    char nextReport() {
        char report = 0;
        return read(report_, &report, 1) == 1 ? report : '\0';
    }

    pid_t pid_ = -1;
    int report_ = -1;
    int status_ = -1;
};

int temporariesIn(const std::string &folder) {
    int count = 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        count += entry.path().extension() == ".tmp" ? 1 : 0;
    }
    return count;
}

class KilledStarts : public testing::TestWithParam<FileSystemCase> {
protected:
    void plantOlderVersions() const {
        for (ListId id : allLists()) {
            const CharacterList &list = characterList(id);
            writeFile(folder.file(std::string(list.fileName)), olderVersionOf(list.bytes));
        }
    }

    TempFolder folder;
};

TEST_P(KilledStarts, LeaveWholeFilesAndNoTemporaryAfterTheNextStart) {
    const bool withoutUnnamedFiles = GetParam().withoutUnnamedFiles;
    // How long one whole loading takes here, so that the kills fall during it and after it.
    plantOlderVersions();
    Start timed(folder.path(), withoutUnnamedFiles);
    ASSERT_TRUE(timed.begun());
    const Clock::time_point begin = Clock::now();
    ASSERT_TRUE(timed.endedAfterLoading());
    ASSERT_TRUE(timed.succeeded());
    const auto loading = Clock::now() - begin;

    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<Clock::rep> moment(0, 2 * loading.count());
    int killedWhileLoading = 0;
    for (int start = 0; start < 100; ++start) {
        plantOlderVersions();
        Start killed(folder.path(), withoutUnnamedFiles);
        ASSERT_TRUE(killed.begun());
        std::this_thread::sleep_for(Clock::duration(moment(random)));
        killed.kill(start % 2 == 0 ? SIGKILL : SIGTERM);
        killedWhileLoading += killed.endedAfterLoading() ? 0 : 1;
        for (ListId id : allLists()) {
            const CharacterList &list = characterList(id);
            const std::string bytes = readFile(folder.file(std::string(list.fileName)));
            ASSERT_TRUE(bytes == list.bytes || bytes == olderVersionOf(list.bytes))
                << list.fileName << " is neither old nor new after start " << start;
        }
    }
    EXPECT_GT(killedWhileLoading, 0) << "no kill fell inside the loading";
    std::cout << killedWhileLoading << " of 100 starts killed while loading left "
              << temporariesIn(folder.path()) << " temporary files\n";

    plantOlderVersions();
    Start next(folder.path(), withoutUnnamedFiles);
    ASSERT_TRUE(next.begun());
    ASSERT_TRUE(next.endedAfterLoading());
    EXPECT_TRUE(next.succeeded());
    EXPECT_EQ(temporariesIn(folder.path()), 0);
    for (ListId id : allLists()) {
        const CharacterList &list = characterList(id);
        EXPECT_EQ(readFile(folder.file(std::string(list.fileName))), list.bytes) << list.fileName;
    }
}

INSTANTIATE_TEST_SUITE_P(FileSystems, KilledStarts,
                         testing::Values(FileSystemCase{"withUnnamedFiles", false},
                                         FileSystemCase{"withoutUnnamedFiles", true}),
                         CaseName());

}  // namespace
}  // namespace namer
