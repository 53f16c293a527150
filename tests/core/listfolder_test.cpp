#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>

#include "builtinstores.h"
#include "casename.h"
#include "core/listloading.h"
#include "core/platform/listfolder.h"
#include "core/platform/xdgdatahome.h"
#include "gbk.h"
#include "tempfolder.h"

namespace namer::platform {
namespace {

struct FolderCase {
    const char *what;
    const char *xdgDataHome;
    const char *home;
    std::optional<std::filesystem::path> expected;

    friend std::ostream &operator<<(std::ostream &os, const FolderCase &c) { return os << c.what; }
};

class ListFolderFor : public testing::TestWithParam<FolderCase> {};

TEST_P(ListFolderFor, FollowsTheXdgDataHomeRule) {
    EXPECT_EQ(listFolderFor(GetParam().xdgDataHome, GetParam().home), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ListFolderFor,
    testing::Values(
        FolderCase{"absolute", "/srv/data", "/home/mei", "/srv/data/tavelin-namer"},
        FolderCase{"unset", "", "/home/mei", "/home/mei/.local/share/tavelin-namer"},
        FolderCase{"relative", "data", "/home/mei", "/home/mei/.local/share/tavelin-namer"},
        FolderCase{"tilde", "~/data", "/home/mei", "/home/mei/.local/share/tavelin-namer"},
        FolderCase{"absoluteWithoutHome", "/srv/data", "", "/srv/data/tavelin-namer"},
        FolderCase{"neitherSet", "", "", std::nullopt},
        FolderCase{"relativeHome", "", "mei", std::nullopt}),
    CaseName());

namespace fs = std::filesystem;

fs::perms permissionsOf(const fs::path &path) {
    return fs::status(path).permissions();
}

// Every missing folder on the way is made private, as the XDG base directory rules ask.
TEST(ListFolder, IsCreatedPrivateWhenMissing) {
    TempFolder root;
    const std::string dataHome = root.file("not/yet");
    ASSERT_EQ(setenv("XDG_DATA_HOME", dataHome.c_str(), 1), 0);
    const std::optional<std::string> folder = listFolder();
    EXPECT_EQ(folder, dataHome + "/tavelin-namer");
    EXPECT_TRUE(fs::is_directory(folder.value_or("")));
    for (const std::string &created : {root.file("not"), dataHome, dataHome + "/tavelin-namer"}) {
        EXPECT_EQ(permissionsOf(created), fs::perms::owner_all) << created;
    }
}

// Each file and folder under root with its type and permissions, and each link's target.
std::map<std::string, std::string> everythingUnder(const std::string &root) {
    std::map<std::string, std::string> found;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        const fs::file_status status = entry.symlink_status();
        found[entry.path().string()] =
            std::to_string(static_cast<int>(status.type())) + " " +
            std::to_string(static_cast<int>(status.permissions())) + " " +
            (fs::is_symlink(status) ? fs::read_symlink(entry.path()).string() : "");
    }
    return found;
}

void makeFolder(const std::string &path, fs::perms permissions) {
    fs::create_directories(path);
    fs::permissions(path, permissions);
}

struct TrustCase {
    const char *what;
    // Makes the data folder, and the list folder in it where the case has one.
    std::function<void(const std::string &dataHome)> prepare;
    bool used;
};

// Like OpenSSH's strict modes: a list folder, or the folder it would be made in, that someone
// else could change is not used; nothing is made or changed there.
class ListFolderTrust : public testing::TestWithParam<TrustCase> {};

TEST_P(ListFolderTrust, UsesOnlyAFolderNobodyElseCanChange) {
    TempFolder root;
    const std::string dataHome = root.file("data");
    GetParam().prepare(dataHome);
    const std::map<std::string, std::string> before = everythingUnder(root.path());
    ASSERT_EQ(setenv("XDG_DATA_HOME", dataHome.c_str(), 1), 0);
    const std::optional<std::string> folder = listFolder();
    if (GetParam().used) {
        EXPECT_EQ(folder, dataHome + "/tavelin-namer");
    } else {
        EXPECT_EQ(folder, std::nullopt);
        EXPECT_EQ(everythingUnder(root.path()), before);
    }
}

const fs::perms ownerAll = fs::perms::owner_all;
const fs::perms everybodyAll = fs::perms::all;

INSTANTIATE_TEST_SUITE_P(
    Folders, ListFolderTrust,
    testing::Values(
        TrustCase{"missing, in a private folder",
                  [](const std::string &dataHome) { makeFolder(dataHome, ownerAll); }, true},
        TrustCase{"existing and private",
                  [](const std::string &dataHome) {
                      makeFolder(dataHome + "/tavelin-namer", ownerAll);
                      fs::permissions(dataHome, fs::perms(0755));
                  },
                  true},
        TrustCase{"writable by its group",
                  [](const std::string &dataHome) {
                      makeFolder(dataHome + "/tavelin-namer", fs::perms(0770));
                  },
                  false},
        TrustCase{"writable by others",
                  [](const std::string &dataHome) {
                      makeFolder(dataHome + "/tavelin-namer", fs::perms(0703));
                  },
                  false},
        TrustCase{"a link to a private folder",
                  [](const std::string &dataHome) {
                      makeFolder(dataHome + "/private", ownerAll);
                      fs::create_directory_symlink(dataHome + "/private",
                                                   dataHome + "/tavelin-namer");
                  },
                  false},
        TrustCase{"missing, in a folder its group may write",
                  [](const std::string &dataHome) { makeFolder(dataHome, fs::perms(0775)); },
                  false},
        TrustCase{"missing, in a world-writable sticky folder",
                  [](const std::string &dataHome) {
                      makeFolder(dataHome, everybodyAll | fs::perms::sticky_bit);
                  },
                  false}),
    CaseName());

// Two unprivileged users with nothing else on the machine: the one who runs the program, and
// another one sharing a world-writable sticky folder with them.
constexpr uid_t theUser = 64101;
constexpr uid_t anotherUser = 64102;

// Runs check in a child process as user (and as its own group); true when check returned true.
bool runAs(uid_t user, const std::function<bool()> &check) {
    const pid_t child = fork();
    if (child == 0) {
        const bool asUser = setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0;
        _exit(asUser && check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::string linesOf(const std::string &line, int count) {
    std::string bytes = line;
    for (int i = 1; i < count; ++i) {
        bytes += "\r\n" + line;
    }
    return bytes;
}

struct ForeignCase {
    const char *what;
    // How the other user made the list folder.
    fs::perms permissions;
};

// The other user made tavelin-namer/ in the shared folder first, with names of their own in
// nzz.txt and in ahz.txt a link to a private file of the user's, both of the right line count.
// The user's start reads neither and writes nothing there: the built-in lists serve.
class ForeignListFolder : public testing::TestWithParam<ForeignCase> {
protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "acting as two users needs root";
        }
    }
};

TEST_P(ForeignListFolder, IsNeitherReadNorWritten) {
    TempFolder root;
    fs::permissions(root.path(), fs::perms(0755));
    const std::string shared = root.file("shared");
    makeFolder(shared, everybodyAll | fs::perms::sticky_bit);
    const std::string home = root.file("home");
    makeFolder(home, ownerAll);
    const std::string privateFile = home + "/private.txt";
    const std::string privateLines = linesOf("private", 1062);
    writeFile(privateFile, privateLines);
    ASSERT_EQ(chown(home.c_str(), theUser, theUser), 0);
    ASSERT_EQ(chown(privateFile.c_str(), theUser, theUser), 0);

    const std::string folder = shared + "/tavelin-namer";
    const std::string theirNames = linesOf(gbk("乙|含义").bytes(), 75);
    ASSERT_TRUE(runAs(anotherUser, [&] {
        fs::create_directory(folder);
        fs::permissions(folder, GetParam().permissions);
        std::ofstream(folder + "/nzz.txt", std::ios::binary) << theirNames;
        fs::create_symlink(privateFile, folder + "/ahz.txt");
        return true;
    }));
    const std::map<std::string, std::string> before = everythingUnder(root.path());

    EXPECT_TRUE(runAs(theUser, [&] {
        ListStores stores;
        LineSequence featuredLines;
        LineSequence commonLines;
        setenv("XDG_DATA_HOME", shared.c_str(), 1);
        loadAllLists(listFolder(), stores, featuredLines, commonLines);
        return holdBuiltInLists(stores);
    })) << "a store holds lines that are not the built-in ones";
    EXPECT_EQ(everythingUnder(root.path()), before);
    EXPECT_EQ(readFile(folder + "/nzz.txt"), theirNames);
    EXPECT_EQ(readFile(privateFile), privateLines);
}

INSTANTIATE_TEST_SUITE_P(Folders, ForeignListFolder,
                         testing::Values(ForeignCase{"readableByAll", fs::perms(0755)},
                                         ForeignCase{"writableByAll", everybodyAll}),
                         CaseName());

}  // namespace
}  // namespace namer::platform
