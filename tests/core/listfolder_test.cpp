#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/listfolder.h"
#include "platform/xdgdatahome.h"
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
    [](const testing::TestParamInfo<FolderCase> &info) { return std::string(info.param.what); });

TEST(ListFolder, IsCreatedWhenMissing) {
    TempFolder root;
    const std::string dataHome = root.file("not/yet");
    ASSERT_EQ(setenv("XDG_DATA_HOME", dataHome.c_str(), 1), 0);
    const std::optional<std::string> folder = listFolder();
    EXPECT_EQ(folder, dataHome + "/tavelin-namer");
    EXPECT_TRUE(std::filesystem::is_directory(folder.value_or("")));
}

}  // namespace
}  // namespace namer::platform
