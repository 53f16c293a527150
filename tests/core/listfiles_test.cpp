#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "casename.h"
#include "core/listfiles.h"
#include "filesizelimit.h"
#include "plantedtemporaries.h"
#include "tempfolder.h"

namespace namer {
namespace {

std::vector<std::string> bytesOf(const LineSequence &lines) {
    std::vector<std::string> result;
    for (const GbkText &line : lines) {
        result.push_back(line.bytes());
    }
    return result;
}

struct SplitCase {
    const char *what;
    std::string bytes;
    std::vector<std::string> lines;
};

class SplitListLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitListLinesTest, FollowsTheLineRules) {
    EXPECT_EQ(bytesOf(splitListLines(GetParam().bytes)), GetParam().lines) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitListLinesTest,
    testing::Values(SplitCase{"last line without CR LF", "a\r\nb", {"a", "b"}},
                    SplitCase{"a final CR LF adds no empty line", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"blank line inside", "a\r\n\r\nb", {"a", "", "b"}},
                    SplitCase{"a CR elsewhere stays", "a\rb\r\nc", {"a\rb", "c"}},
                    SplitCase{"only one CR before LF is dropped", "a\r\r\nb", {"a\r", "b"}},
                    SplitCase{"LF alone ends a line", "a\nb", {"a", "b"}},
                    SplitCase{"zero bytes are dropped", std::string("a\0b\r\nc", 6), {"ab", "c"}},
                    SplitCase{"0x1A is an ordinary byte", "a\x1a\r\nb", {"a\x1a", "b"}},
                    SplitCase{"empty file", "", {}},
                    SplitCase{"a lone LF is one empty line", "\n", {""}}),
    CaseName());

// Something made at a list path before the test.
struct PathCase {
    const char *what;
    std::function<void(const TempFolder &, const std::string &path)> prepare;
};

// Whatever stands at the list path, it holds a plain file with the new bytes afterwards, nothing
// is written through it and no temporary file is left beside it.
class WriteWholeFileReplaces : public testing::TestWithParam<PathCase> {};

TEST_P(WriteWholeFileReplaces, WhatStandsAtThePath) {
    TempFolder folder;
    const std::string outside = folder.file("outside.txt");
    writeFile(outside, "the user's own file");
    const std::string path = folder.file("list.txt");
    GetParam().prepare(folder, path);
    ASSERT_TRUE(writeWholeFile(path, "new list"));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(readFile(path), "new list");
    EXPECT_EQ(readFile(outside), "the user's own file");
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"list.txt", "outside.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteWholeFileReplaces,
    testing::Values(PathCase{"nothing", [](const TempFolder &, const std::string &) {}},
                    PathCase{"a longer old file",
                             [](const TempFolder &, const std::string &path) {
                                 writeFile(path, "a much longer old content");
                             }},
                    PathCase{"a link to a file outside",
                             [](const TempFolder &folder, const std::string &path) {
                                 std::filesystem::create_symlink(folder.file("outside.txt"), path);
                             }},
                    PathCase{"a dangling link",
                             [](const TempFolder &folder, const std::string &path) {
                                 std::filesystem::create_symlink(folder.file("gone.txt"), path);
                             }},
                    PathCase{"a FIFO",
                             [](const TempFolder &, const std::string &path) {
                                 ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
                             }}),
    CaseName());

TEST(WriteWholeFileTest, FailsQuietlyWithoutItsFolder) {
    TempFolder folder;
    EXPECT_FALSE(writeWholeFile(folder.file("missing/list.txt"), "x"));
    EXPECT_FALSE(std::filesystem::exists(folder.file("missing")));
}

TEST(WriteWholeFileTest, FailureOnAFolderLeavesEverythingAsItWas) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("list.txt"));
    writeFile(folder.file("list.txt/inside"), "kept");
    EXPECT_FALSE(writeWholeFile(folder.file("list.txt"), "x"));
    EXPECT_EQ(readFile(folder.file("list.txt/inside")), "kept");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"list.txt"});
}

// A file system that runs out of room part way (here a file size limit, which fails the write
// the same way a full disk does) leaves the old file whole and no temporary file.
TEST(WriteWholeFileTest, DiskFullPartWayKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.file("list.txt");
    writeFile(path, "old list");
    const std::string big(5080, 'x');
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(writeWholeFile(path, big));
    }
    EXPECT_EQ(readFile(path), "old list");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"list.txt"});
}

// The id of a process that has ended and been reaped.
unsigned long endedProcessId() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return static_cast<unsigned long>(child);
}

// Temporaries that ended writers left beside a list file go when it is next written, and only
// those; none is written through, though each is a hard link to a file of the user's.
TEST(WriteWholeFileTest, RemovesOnlyTheTemporariesOfEndedWriters) {
    TempFolder folder;
    const std::string usersFile = folder.file("outside.txt");
    writeFile(usersFile, "the user's own file");
    std::set<std::string> remaining = {"nzz.txt", "outside.txt"};
    for (const PlantedTemporary &planted :
         plantedTemporaries(endedProcessId(), static_cast<unsigned long>(getpid()))) {
        std::filesystem::create_hard_link(usersFile, folder.file(planted.name));
        if (planted.stays) {
            remaining.insert(planted.name);
        }
    }
    ASSERT_TRUE(writeWholeFile(folder.file("nzz.txt"), "new list"));
    EXPECT_EQ(readFile(folder.file("nzz.txt")), "new list");
    EXPECT_EQ(readFile(usersFile), "the user's own file");
    EXPECT_EQ(namesIn(folder.path()), remaining);
}

TEST(LoadListTest, AppendsTheFileLines) {
    TempFolder folder;
    writeFile(folder.file("list.txt"), "b\r\nc");
    LineSequence lines = {GbkText("a")};
    loadList(folder.file("list.txt"), lines);
    EXPECT_EQ(bytesOf(lines), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(LoadListTest, ReadsAFileOfTheLargestSizeRead) {
    TempFolder folder;
    writeFile(folder.file("list.txt"), std::string(maxListFileBytes, 'a'));
    LineSequence lines;
    loadList(folder.file("list.txt"), lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].bytes().size(), maxListFileBytes);
}

// Only a regular file of bounded size is read; anything else at the path adds no line, and
// returns at once instead of blocking or reading for ever.
class LoadListRefuses : public testing::TestWithParam<PathCase> {};

TEST_P(LoadListRefuses, AndAddsNoLine) {
    TempFolder folder;
    const std::string path = folder.file("list.txt");
    GetParam().prepare(folder, path);
    LineSequence lines;
    const auto start = std::chrono::steady_clock::now();
    loadList(path, lines);
    // Bounded generously: a machine at full load is slow, a blocked read never returns.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_TRUE(lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadListRefuses,
    testing::Values(PathCase{"missing", [](const TempFolder &, const std::string &) {}},
                    PathCase{"folder",
                             [](const TempFolder &, const std::string &path) {
                                 std::filesystem::create_directory(path);
                             }},
                    PathCase{"fifo",
                             [](const TempFolder &, const std::string &path) {
                                 ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
                             }},
                    PathCase{"devZero",
                             [](const TempFolder &, const std::string &path) {
                                 std::filesystem::create_symlink("/dev/zero", path);
                             }},
                    PathCase{"devFull",
                             [](const TempFolder &, const std::string &path) {
                                 std::filesystem::create_symlink("/dev/full", path);
                             }},
                    // A link that takes the place of the file after it was written.
                    PathCase{"linkToAFile",
                             [](const TempFolder &folder, const std::string &path) {
                                 writeFile(folder.file("outside.txt"), "a\r\nb");
                                 std::filesystem::create_symlink(folder.file("outside.txt"), path);
                             }},
                    PathCase{"danglingLink",
                             [](const TempFolder &folder, const std::string &path) {
                                 std::filesystem::create_symlink(folder.file("gone"), path);
                             }},
                    PathCase{"longerThanTheBound",
                             [](const TempFolder &, const std::string &path) {
                                 writeFile(path, std::string(maxListFileBytes + 1, 'a'));
                             }}),
    CaseName());

}  // namespace
}  // namespace namer
