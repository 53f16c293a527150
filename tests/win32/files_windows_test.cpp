/*
 * Checks the Windows file layer. The first tests cover replaceFile: writing and replacing, failure
 * while another handle blocks the rename or when the folder is missing, and which leftover
 * temporaries it clears. The rest cover readRegularFile's limits on size, kind of file and
 * sharing. OpenFile holds competing handles made with CreateFileW, and EndedProcess supplies the
 * id of a process that has finished. Each fixture test works in its own fresh TempFolder, so
 * counts of entries start from an empty folder.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "../core/casename.h"
#include "../core/plantedtemporaries.h"
#include "../core/tempfolder.h"
#include "core/platform/files.h"
#include "core/platform/widetext.h"

namespace namer::platform {
namespace {

// A handle on path opened with the given access and sharing, closed at the end of its life.
class OpenFile {
public:
    // OPEN_ALWAYS creates the file when missing, so a handle can be taken before the code under
    // test writes it; the UTF-8 path is widened for the wide API.
    OpenFile(const std::string &path, DWORD access, DWORD sharing)
        : handle_(CreateFileW(wideFromUtf8(path).c_str(), access, sharing, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OpenFile() { CloseHandle(handle_); }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null, so tests assert this before
    // relying on the handle.
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void write(const std::string &bytes) const {
        DWORD written = 0;
        // The count written is not checked; the test's read back is what shows the bytes arrived.
        WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }

private:
    HANDLE handle_;
};

// Counts every entry directly in the folder, files and subfolders alike, without recursing; a
// temporary left beside the list would make this more than one.
size_t entriesIn(const TempFolder &folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder.path()),
                                             std::filesystem::directory_iterator()));
}

class WindowsFiles : public testing::Test {
protected:
    TempFolder folder;
    // Declared after folder, so it is initialised from a TempFolder that already exists; members
    // are initialised in declaration order.
    const std::string list = folder.file("nzz.txt");
};

TEST_F(WindowsFiles, ReplaceWritesAFileAndThenReplacesItLeavingNothingElse) {
    ASSERT_TRUE(replaceFile(list, "first\r\n"));
    ASSERT_TRUE(replaceFile(list, "second\r\n"));
    EXPECT_EQ(readFile(list), "second\r\n");
    // One entry proves neither write left a temporary beside the list.
    EXPECT_EQ(entriesIn(folder), 1u);
}

TEST_F(WindowsFiles, ReplaceWorksUnderAChineseFolderName) {
    const std::string chinese = folder.file("宝宝");
    std::filesystem::create_directory(std::filesystem::u8path(chinese));
    // The file is joined with a backslash onto the UTF-8 folder path, which u8path above created
    // under its Unicode name.
    const std::string path = chinese + "\\nhz.txt";
    ASSERT_TRUE(replaceFile(path, "x"));
    EXPECT_EQ(readRegularFile(path, 10), "x");
}

// A reader that does not share deletion keeps the file from being renamed over: the replacement
// fails, leaving the old file and no temporary file, and succeeds once the reader is gone.
TEST_F(WindowsFiles, ReplaceLeavesTheOldFileWhileAReaderForbidsIt) {
    ASSERT_TRUE(replaceFile(list, "old"));
    {
        // Sharing read and write but not delete is what blocks the replacement; the handle lives
        // only inside this block.
        const OpenFile reader(list, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_TRUE(reader.valid());
        EXPECT_FALSE(replaceFile(list, "new"));
        EXPECT_EQ(readFile(list), "old");
        // Still one entry: the failed replacement removed its own temporary.
        EXPECT_EQ(entriesIn(folder), 1u);
    }
    EXPECT_TRUE(replaceFile(list, "new"));
    EXPECT_EQ(readFile(list), "new");
}

// A process that has ended: this test program, started to list no test. Its id stays its own
// while the handle on it is held.
class EndedProcess {
public:
    EndedProcess() {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        // Listing tests with a filter that excludes every test makes the child end at once; the
        // quotes keep a path with spaces as one argument.
        std::wstring command =
            L"\"" + std::wstring(self) + L"\" --gtest_list_tests --gtest_filter=-*";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // CreateProcessW may write into the command buffer, hence the non-const string's data().
        // On failure process_ stays zeroed, so id() gives 0.
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &process_)) {
            // The process has ended once this returns, and the handle held until the destructor
            // keeps its id from being reused.
            WaitForSingleObject(process_.hProcess, INFINITE);
        }
    }
    ~EndedProcess() {
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    EndedProcess(const EndedProcess &) = delete;
    EndedProcess &operator=(const EndedProcess &) = delete;

    unsigned long id() const { return process_.dwProcessId; }

private:
    PROCESS_INFORMATION process_{};
};

// Temporaries that ended writers left beside a list file go when it is next written, and only
// those; the list file itself is not hidden, as its temporary was.
TEST_F(WindowsFiles, ReplaceRemovesOnlyTheTemporariesOfEndedWriters) {
    const EndedProcess ended;
    ASSERT_NE(ended.id(), 0u);
    std::set<std::string> remaining = {"nzz.txt"};
    // Each planted name gets the content "planted"; those marked stays join the names expected
    // after the replacement.
    for (const PlantedTemporary &planted : plantedTemporaries(ended.id(), GetCurrentProcessId())) {
        writeFile(folder.file(planted.name), "planted");
        if (planted.stays)
            remaining.insert(planted.name);
    }
    ASSERT_TRUE(replaceFile(list, "new"));
    EXPECT_EQ(namesIn(folder.path()), remaining);
    for (const std::string &name : remaining) {
        // The list must hold the new text, and every surviving temporary its planted text
        // untouched.
        EXPECT_EQ(readFile(folder.file(name)), name == "nzz.txt" ? "new" : "planted") << name;
    }
    EXPECT_EQ(GetFileAttributesW(wideFromUtf8(list).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST_F(WindowsFiles, ReplaceFailsInAMissingFolder) {
    EXPECT_FALSE(replaceFile(folder.file("missing\\nzz.txt"), "x"));
    // Zero entries: nothing is made in the existing folder when the subfolder is missing.
    EXPECT_EQ(entriesIn(folder), 0u);
}

TEST_F(WindowsFiles, ReadBackSharesTheFileWithAWriter) {
    // This writer shares reading, so the read back must open in a way that admits a writer that is
    // still open.
    const OpenFile writer(list, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(writer.valid());
    writer.write("lines\r\n");
    EXPECT_EQ(readRegularFile(list, 100), "lines\r\n");
}

struct RefusedCase {
    const char *what;
    // Prepares what stands at the path; returns the path to read.
    std::string (*prepare)(const TempFolder &folder);
    friend std::ostream &operator<<(std::ostream &os, const RefusedCase &c) { return os << c.what; }
};

class RefusedReadBack : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedReadBack, GivesNothing) {
    TempFolder folder;
    // Each case gets a fresh folder of its own; the limit of 16 bytes matters only to the tooLong
    // case.
    EXPECT_EQ(readRegularFile(GetParam().prepare(folder), 16), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    WhatStandsThere, RefusedReadBack,
    testing::Values(RefusedCase{"missing", [](const TempFolder &f) { return f.file("gone.txt"); }},
                    RefusedCase{"folder",
                                [](const TempFolder &f) {
                                    std::filesystem::create_directory(f.file("folder"));
                                    return f.file("folder");
                                }},
                    RefusedCase{"device",
                                [](const TempFolder &) { return std::string("\\\\.\\NUL"); }},
                    RefusedCase{"tooLong",
                                [](const TempFolder &f) {
                                    // Seventeen bytes is one past the limit of 16;
                                    // ReadBackTakesAFileOfExactlyTheLimit reads 16.
                                    writeFile(f.file("long.txt"), std::string(17, 'x'));
                                    return f.file("long.txt");
                                }}),
    CaseName());

TEST_F(WindowsFiles, ReadBackFailsWhileAnotherHandleAllowsNoWriter) {
    writeFile(list, "x");
    // Held for the whole test, so the read back happens while this handle forbids writers.
    const OpenFile exclusive(list, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(exclusive.valid());
    EXPECT_EQ(readRegularFile(list, 16), std::nullopt);
}

TEST_F(WindowsFiles, ReadBackTakesAFileOfExactlyTheLimit) {
    writeFile(list, std::string(16, 'x'));
    // A file of exactly the limit is accepted, so the limit is inclusive.
    EXPECT_EQ(readRegularFile(list, 16), std::string(16, 'x'));
}

}  // namespace
}  // namespace namer::platform
