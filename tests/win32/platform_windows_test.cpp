/*
 * Tests the Windows side of the platform layer. These are the millisecond uptime clock and local
 * time, GBK and UTF-8 conversion to wide text, and where the list folder is placed under
 * LOCALAPPDATA. The LocalAppData fixture saves the variable when made and puts it back in
 * TearDown, so each of its tests may set it freely through the C library's environment.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "../core/casename.h"
#include "../core/tempfolder.h"
#include "core/gbktext.h"
#include "core/platform/clock.h"
#include "core/platform/listfolder.h"
#include "core/platform/widetext.h"

namespace namer::platform {
namespace {

TEST(WindowsClock, UptimeCountsMilliseconds) {
    const auto before = static_cast<uint32_t>(uptimeMs());
    Sleep(300);
    // Both readings wrap at 32 bits; so does their difference.
    const uint32_t elapsed = static_cast<uint32_t>(uptimeMs()) - before;
    // A clock in seconds would show 0, one in microseconds 300,000; a busy machine only adds.
    EXPECT_GE(elapsed, 250u);
    EXPECT_LT(elapsed, 30000u);
}

TEST(WindowsClock, LocalNowIsTheCLibrarysLocalTime) {
    // Read around the C library's clock until both fall into the same second.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t now = std::time(nullptr);
        const DateTime platform = localNow();
        // If the second changed between the two calls, localNow may belong to either, so the
        // attempt is discarded.
        if (std::time(nullptr) != now)
            continue;
        std::tm local{};
        // localtime_s is the Microsoft form: result first, 0 on success.
        ASSERT_EQ(localtime_s(&local, &now), 0);
        // tm counts years from 1900 and months from 0, so both are shifted to calendar numbers.
        EXPECT_EQ(platform.year, local.tm_year + 1900);
        EXPECT_EQ(platform.month, local.tm_mon + 1);
        EXPECT_EQ(platform.day, local.tm_mday);
        EXPECT_EQ(platform.hour, local.tm_hour);
        EXPECT_EQ(platform.minute, local.tm_min);
        EXPECT_EQ(platform.second, local.tm_sec);
        return;
    }
    // Reached only if all five attempts straddled a second boundary.
    FAIL() << "the clock never stood still for a reading";
}

struct WideCase {
    const char *what;
    std::string gbk;
    std::wstring wide;
    friend std::ostream &operator<<(std::ostream &os, const WideCase &c) { return os << c.what; }
};

class GbkWide : public testing::TestWithParam<WideCase> {};

TEST_P(GbkWide, ConvertsBothWays) {
    EXPECT_EQ(wideFromGbk(GbkText(GetParam().gbk)), GetParam().wide);
    // bytes() gives the raw GBK back for comparing with the expected string; every case must
    // convert exactly both ways.
    EXPECT_EQ(gbkFromWide(GetParam().wide).bytes(), GetParam().gbk);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GbkWide,
    testing::Values(WideCase{"empty", "", L""}, WideCase{"ascii", "Li 3", L"Li 3"},
                    WideCase{"chinese", "\xB1\xA6\xB1\xA6", L"宝宝"},
                    WideCase{"fullWidthSpace", "\xA1\xA1\xD5\xC5", L"\u3000张"},
                    WideCase{"dayMark", "\xC8\xD5", L"日"}),
    CaseName());

TEST(GbkWide, DropsABrokenCharacter) {
    // A lead byte at the very end has no second byte.
    EXPECT_EQ(wideFromGbk(GbkText("a\xB1")), L"a");
}

TEST(Utf8Wide, ConvertsPathsBothWays) {
    EXPECT_EQ(wideFromUtf8("C:\\用户\\宝宝.txt"), L"C:\\用户\\宝宝.txt");
    EXPECT_EQ(utf8FromWide(L"C:\\用户\\宝宝.txt"), "C:\\用户\\宝宝.txt");
}

// The environment as the C library sees it, restored at the end.
class LocalAppData : public testing::Test {
protected:
    // Setting an empty value removes the variable in the Microsoft C runtime, so a variable
    // missing before is missing again.
    void TearDown() override { _wputenv_s(L"LOCALAPPDATA", saved ? saved->c_str() : L""); }
    void set(const std::wstring &value) {
        // A failed ASSERT in a void helper returns only from the helper; the test itself goes on.
        ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", value.c_str()), 0);
    }

    // Read when the fixture is made, before the test changes anything; nullopt records that the
    // variable was not set.
    std::optional<std::wstring> saved = [] {
        const wchar_t *value = _wgetenv(L"LOCALAPPDATA");
        return value ? std::optional<std::wstring>(value) : std::nullopt;
    }();
};

TEST_F(LocalAppData, HoldsTheListFolderCreatedWhenMissing) {
    // Missing folders two deep; written with a closing separator, and with forward ones.
    for (const char *missing : {"本地\\数据", "本地\\数据\\", "本地/数据"}) {
        TempFolder root;
        // root.file joins the UTF-8 part, separators and all, onto the temporary root; u8path
        // decodes it for the wide environment value.
        const std::filesystem::path data = std::filesystem::u8path(root.file(missing));
        set(data.wstring());
        const std::optional<std::string> folder = listFolder();
        ASSERT_TRUE(folder.has_value()) << missing;
        // Compared as paths, not strings, so the forward-slash case can match the backslashed
        // expectation.
        EXPECT_EQ(std::filesystem::u8path(*folder),
                  std::filesystem::u8path(root.file("本地\\数据\\tavelin-namer")))
            << missing;
        // Both missing levels must now exist, with the tavelin-namer folder under them.
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::u8path(*folder))) << missing;
    }
}

TEST_F(LocalAppData, GivesNoFolderUnlessAbsolute) {
    // Empty, relative, rooted without a drive, drive-relative, and a server with no share: none is
    // a full absolute path.
    for (const wchar_t *value : {L"", L"relative\\data", L"\\data", L"C:data", L"\\\\server"}) {
        set(value);
        EXPECT_EQ(listFolder(), std::nullopt) << "LOCALAPPDATA=" << utf8FromWide(value);
    }
}

}  // namespace
}  // namespace namer::platform
