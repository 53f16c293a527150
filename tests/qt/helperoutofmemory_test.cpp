// Memory running out on a helper thread of start-up: the report is shown in the fatal error box
// on the user-interface thread, and written to stderr, then the process ends with -1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "core/startup.h"
#include "qt/fatalerrorbox.h"
#include "qt/mainwindow.h"
#include "tests/core/allocationfailure.h"
#include "tests/core/casename.h"
#include "tests/qt/fatalerrorboxprobe.h"

using namespace std::chrono_literals;

namespace {

// One way for start-up to meet a failing allocation; what is printed as the case, and names the
// test.
struct HelperCase {
    const char *what;
    // Start-up's steps up to and including the one whose helper thread finds an allocation
    // failing; arm fails it.
    std::function<void(const std::function<void()> &arm)> start;

    friend std::ostream &operator<<(std::ostream &os, const HelperCase &c) { return os << c.what; }
};

class HelperOutOfMemoryDeathTest : public testing::TestWithParam<HelperCase> {};

TEST_P(HelperOutOfMemoryDeathTest, ShowsTheBoxOnTheUserInterfaceThreadThenEndsWithMinusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto startUp = [] {
        installFatalErrorBox();
        // Started before the failure is armed. Its id goes with the start-up thread's to
        // failNextAllocationOffThreads, so that neither thread's allocations are the one failed:
        // the failure falls on a helper thread, while the probe can still read the box and press
        // OK.
        const std::thread::id probe = closeFatalErrorBoxOnceShown(0ms);
        GetParam().start([probe] {
            failNextAllocationOffThreads({std::this_thread::get_id(), probe});
        });
    };
    // The byte count is left open, since it depends on the allocation that fails.
    const std::string report = "错误信息：分配 [0-9]+ 字节内存失败!";
    // Exit code 255 is the -1 that the process ends with. The first pattern is the report written
    // on stderr with its line breaks. The second is the probe's line, which must end the output.
    EXPECT_EXIT(startUp(), testing::ExitedWithCode(255),
                testing::AllOf(testing::ContainsRegex("运行时出错!\r\n\r\n" + report + "\r\n"),
                               testing::ContainsRegex(
                                   "title=错误 critical=1 ok=1 okicon=0 text=运行时出错!//" +
                                   report + "/\n$")));
}

INSTANTIATE_TEST_SUITE_P(Helpers, HelperOutOfMemoryDeathTest,
                         testing::Values(HelperCase{"listLoading",
                                                    [](const std::function<void()> &arm) {
                                                        // The window is built before arming, so only the
                                                        // helper started by onMainWindowCreated meets the
                                                        // failure.
                                                        MainWindow window;
                                                        arm();
                                                        namer::onMainWindowCreated(window,
                                                                                   std::nullopt);
                                                    }},
                                         HelperCase{"backgroundPicture",
                                                    [](const std::function<void()> &arm) {
                                                        // Armed before the window is built, so the failing
                                                        // helper is one that building the window starts.
                                                        arm();
                                                        MainWindow window;
                                                    }}),
                         CaseName());

}  // namespace
