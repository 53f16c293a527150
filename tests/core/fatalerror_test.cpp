#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/fatalerror.h"
#include "core/helperthread.h"
#include "core/platform/textcodec.h"
#include "exitstatus.h"
#include "gbk.h"

namespace namer {
namespace {

TEST(FatalErrorTextTest, ListsCodeAndMessageOnTheirOwnLines) {
    EXPECT_EQ(fatalErrorText(5, gbk("数据或数组类型不匹配")),
              gbk("运行时出错!\r\n\r\n错误代码：5\r\n\r\n错误信息：数据或数组类型不匹配\r\n"));
    EXPECT_EQ(fatalErrorText(0, gbk("分配 64 字节内存失败!")),
              gbk("运行时出错!\r\n\r\n错误信息：分配 64 字节内存失败!\r\n"));
    EXPECT_EQ(fatalErrorText(0, GbkText()), gbk("运行时出错!\r\n\r\n"));
}

// The thread that installs describeReport.
std::thread::id handlerThread;

// Describes the report, the thread it runs on and whether handlers are stopped while it shows;
// returning from it must still end the process with -1.
void describeReport(int32_t code, const GbkText &message) {
    std::fprintf(stderr, "handler on %s%s: %d %s\n",
                 std::this_thread::get_id() == handlerThread ? "its own thread" : "another thread",
                 handlersStopped() ? "" : ", handlers running", code, utf8FromGbk(message).c_str());
}

// Ends the process with a status of its own, so a test can tell that it ran.
void exitSeven(int32_t, const GbkText &) {
    std::_Exit(7);
}

TEST(FatalErrorDeathTest, TheInstalledHandlerReportsThenTheProcessEndsWithMinusOne) {
    const auto reportWithHandler = [](void (*report)()) {
        handlerThread = std::this_thread::get_id();
        setFatalErrorHandler(describeReport);
        // Until a report shows, the window's handlers run.
        if (handlersStopped())
            std::fputs("handlers stopped before the report\n", stderr);
        report();
    };
    EXPECT_EXIT(reportWithHandler(reportTypeMismatch), exitedWithMinusOne,
                "^handler on its own thread: 5 数据或数组类型不匹配\n$");
    EXPECT_EXIT(reportWithHandler([] { reportOutOfMemory(4096); }), exitedWithMinusOne,
                "^handler on its own thread: 0 分配 4096 字节内存失败!\n$");
}

TEST(FatalErrorDeathTest, WithoutAHandlerTheReportGoesToStderr) {
    EXPECT_EXIT(fatalError(5, gbk("x")), exitedWithMinusOne,
                "^运行时出错!\r\n\r\n错误代码：5\r\n\r\n错误信息：x\r\n$");
}

// A helper's report goes to stderr at once and waits for the thread that installed the handler,
// which shows it through the handler while it waits for the helper.
TEST(FatalErrorDeathTest, ReportFromAHelperThreadIsHandedToTheHandlersThread) {
    const auto reportFromHelper = [] {
        handlerThread = std::this_thread::get_id();
        setFatalErrorHandler(describeReport);
        HelperThread helper([] { reportOutOfMemory(4096); });
        helper.wait();
        std::fputs("the wait returned\n", stderr);
    };
    EXPECT_EXIT(reportFromHelper(), exitedWithMinusOne,
                "^运行时出错!\r\n\r\n错误信息：分配 4096 字节内存失败!\r\n"
                "handler on its own thread: 0 分配 4096 字节内存失败!\n$");
}

// A handler belongs to the thread that installed it: a report from another thread must not
// build a window there, and the thread is no helper that anyone waits for, so it goes to stderr.
TEST(FatalErrorDeathTest, ReportFromAnotherThreadGoesToStderr) {
    const auto reportFromHelperThread = [] {
        setFatalErrorHandler(exitSeven);
        std::thread([] { reportOutOfMemory(4096); }).join();
    };
    EXPECT_EXIT(reportFromHelperThread(), exitedWithMinusOne, "错误信息：分配 4096 字节内存失败!");
}

}  // namespace
}  // namespace namer
