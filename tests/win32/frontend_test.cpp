#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "datepicker.h"
#include "linkopener.h"

namespace namer::win32 {
namespace {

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

struct FormatCase {
    const char *what;
    std::wstring format;
    std::wstring withoutWeekday;
    friend std::ostream &operator<<(std::ostream &os, const FormatCase &c) { return os << c.what; }
};

class LongDateFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(LongDateFormat, LosesTheWeekdayOnly) {
    EXPECT_EQ(withoutWeekday(GetParam().format), GetParam().withoutWeekday);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LongDateFormat,
    testing::Values(FormatCase{"english", L"dddd, MMMM d, yyyy", L"MMMM d, yyyy"},
                    FormatCase{"german", L"dddd, d. MMMM yyyy", L"d. MMMM yyyy"},
                    FormatCase{"chineseWithout", L"yyyy'年'M'月'd'日'", L"yyyy'年'M'月'd'日'"},
                    FormatCase{"chineseAfter", L"yyyy'年'M'月'd'日' dddd", L"yyyy'年'M'月'd'日'"},
                    FormatCase{"shortWeekday", L"ddd dd/MM/yyyy", L"dd/MM/yyyy"},
                    FormatCase{"quotedLettersStay", L"dddd, d' de 'MMMM' de 'yyyy",
                               L"d' de 'MMMM' de 'yyyy"},
                    FormatCase{"quotedWeekdayLettersStay", L"'dddd' d", L"'dddd' d"},
                    FormatCase{"onlyWeekday", L"dddd", L""}, FormatCase{"empty", L"", L""}),
    [](const testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.what); });

}  // namespace
}  // namespace namer::win32
