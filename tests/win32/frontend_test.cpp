#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../core/exitstatus.h"
#include "bytelimitededit.h"
#include "core/platform/widetext.h"
#include "datepicker.h"
#include "linkopener.h"
#include "windowfailure.h"

namespace namer::win32 {
namespace {

struct FitCase {
    const char *what;
    std::wstring text;
    int32_t room;
    std::wstring fitting;
    friend std::ostream &operator<<(std::ostream &os, const FitCase &c) { return os << c.what; }
};

class FitToBytes : public testing::TestWithParam<FitCase> {};

TEST_P(FitToBytes, KeepsWholeCharactersThatFit) {
    EXPECT_EQ(fitToBytes(GetParam().text, GetParam().room), GetParam().fitting);
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, FitToBytes,
    testing::Values(FitCase{"twoChineseFitFour", L"宝宝", 4, L"宝宝"},
                    FitCase{"thirdChineseRefused", L"宝宝起", 4, L"宝宝"},
                    FitCase{"halfACharacterNever", L"a宝宝", 4, L"a宝"},
                    FitCase{"fourAscii", L"abcde", 4, L"abcd"}, FitCase{"noRoom", L"宝", 1, L""},
                    FitCase{"negativeRoom", L"a", -2, L""}, FitCase{"emptyText", L"", 4, L""}),
    [](const testing::TestParamInfo<FitCase> &info) { return std::string(info.param.what); });

struct CommandCase {
    const char *what;
    std::wstring command;
    std::wstring line;
    friend std::ostream &operator<<(std::ostream &os, const CommandCase &c) { return os << c.what; }
};

class HtmlCommandLine : public testing::TestWithParam<CommandCase> {};

TEST_P(HtmlCommandLine, PutsTheTargetInItsPlace) {
    EXPECT_EQ(commandLineFor(GetParam().command, L"http://a.cn/%1"), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, HtmlCommandLine,
    testing::Values(CommandCase{"quotedPlaceholder", L"\"C:\\b.exe\" -url \"%1\"",
                                L"\"C:\\b.exe\" -url \"http://a.cn/%1\""},
                    CommandCase{"longNamePlaceholder", L"b.exe %L", L"b.exe http://a.cn/%1"},
                    CommandCase{"noPlaceholder", L"\"C:\\b.exe\"",
                                L"\"C:\\b.exe\" \"http://a.cn/%1\""},
                    CommandCase{"emptyCommand", L"", L""}),
    [](const testing::TestParamInfo<CommandCase> &info) { return std::string(info.param.what); });

// A window the platform would not make ends the program with the platform's error code.
TEST(WindowFailureDeathTest, EndsTheProgramWithThePlatformsCode) {
    EXPECT_EXIT(
        {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            madeOrFatal(nullptr);
        },
        exitedWithMinusOne, "8");
}

TEST(WindowFailure, AClassRegisteredBeforeServes) {
    const WNDCLASSEXW windowClass{
        sizeof(WNDCLASSEXW),       0,       DefWindowProcW, 0,       0,
        GetModuleHandleW(nullptr), nullptr, nullptr,        nullptr, nullptr,
        L"TavelinNamerTestClass",  nullptr};
    registeredOrFatal(RegisterClassExW(&windowClass));
    registeredOrFatal(RegisterClassExW(&windowClass));
    // A message-only window, which needs no display.
    const HWND made =
        madeOrFatal(CreateWindowExW(0, L"TavelinNamerTestClass", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                    nullptr, GetModuleHandleW(nullptr), nullptr));
    EXPECT_TRUE(IsWindow(made));
    DestroyWindow(made);
}

}  // namespace
}  // namespace namer::win32
