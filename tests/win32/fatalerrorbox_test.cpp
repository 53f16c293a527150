#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "../core/exitstatus.h"
#include "core/fatalerror.h"
#include "fatalerrorbox.h"
#include "fatalerrorboxprobe.h"

namespace namer::win32 {
namespace {

void noteCleanUp() {
    std::fputs("clean-up ran\n", stderr);
}

// The report shows its text with the stop icon in a box without owner; while it is shown no
// handler runs; closing it ends the process with -1 and without the exit clean-up.
TEST(FatalErrorBoxDeathTest, ShowsTheReportWithTheStopIconThenEndsWithMinusOne) {
    const auto report = [] {
        std::atexit(noteCleanUp);
        installFatalErrorBox();
        closeFatalErrorBoxOnceShown();
        reportTypeMismatch();
    };
    EXPECT_EXIT(report(), exitedWithMinusOne,
                "^text=运行时出错!//错误代码：5//错误信息：数据或数组类型不匹配/, stop icon 1, "
                "owner 0, handlers stopped 1, shown by the reporting thread 1\n$");
}

}  // namespace
}  // namespace namer::win32
