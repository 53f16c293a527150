// Several starts of the program share one list folder: each must see whole files only.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "builtinstores.h"
#include "core/listfiles.h"
#include "olderversion.h"
#include "tempfolder.h"

namespace namer {
namespace {

// The start-up list loading of one program, in a child process; exits 0 when every store holds
// its built-in list.
[[noreturn]] void startAndCheck(const std::string &folder, int startSignal) {
    char go = 0;
    if (read(startSignal, &go, 1) != 1) {
        _exit(2);
    }
    _exit(holdBuiltInLists(storesLoadedFrom(folder)) ? 0 : 1);
}

TEST(ConcurrentStarts, EightStartsOnOneFolderAllFillEveryStore) {
    TempFolder folder;
    int startSignal[2];
    ASSERT_EQ(pipe(startSignal), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < 8; ++i) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(startSignal[1]);
            startAndCheck(folder.path(), startSignal[0]);
        }
        children.push_back(child);
    }
    close(startSignal[0]);
    // All eight wait on the pipe, so they start together.
    ASSERT_EQ(write(startSignal[1], "gggggggg", 8), 8);
    close(startSignal[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    for (ListId id : allLists()) {
        const CharacterList &list = characterList(id);
        EXPECT_EQ(readFile(folder.file(std::string(list.fileName))), list.bytes);
    }
}

// Writers keep replacing one list file with one of two versions of the same line count while
// readers read it back: every read gives one version whole, never a mix of both.
TEST(ConcurrentStarts, ReadersNeverSeeATornFile) {
    TempFolder folder;
    const std::string path = folder.file("nzz.txt");
    const std::string first(characterList(ListId::nzz).bytes);
    const std::string second = olderVersionOf(first);
    const LineSequence firstLines = splitListLines(first);
    const LineSequence secondLines = splitListLines(second);
    ASSERT_TRUE(writeWholeFile(path, first));

    std::atomic<int> writersLeft = 2;
    std::atomic<int> reads = 0;
    std::atomic<int> tornReads = 0;
    std::vector<std::thread> threads;
    for (int writer = 0; writer < 2; ++writer) {
        threads.emplace_back([&] {
            for (int i = 0; i < 400; ++i) {
                writeWholeFile(path, i % 2 == 0 ? second : first);
            }
            --writersLeft;
        });
    }
    for (int reader = 0; reader < 2; ++reader) {
        threads.emplace_back([&] {
            while (writersLeft > 0) {
                LineSequence lines;
                loadList(path, lines);
                ++reads;
                if (lines != firstLines && lines != secondLines) {
                    ++tornReads;
                }
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    EXPECT_GT(reads, 0);
    EXPECT_EQ(tornReads, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace namer
