#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "../core/exitstatus.h"
#include "core/fatalerror.h"
#include "core/platform/widetext.h"
#include "core/systemtexts.h"
#include "messagebox.h"
#include "remotewindow.h"

namespace namer::win32 {
namespace {

using namespace std::chrono_literals;

// Runs in the process that reports: finds the report's box, says on stderr what it shows and
// closes it.
void describeAndCloseTheBox() {
    const HWND box = waitForWindow(GetCurrentProcessId(), L"#32770", L"错误", 20s);
    if (box == nullptr) {
        std::fputs("no box\n", stderr);
        return;
    }
    const std::wstring expected =
        platform::wideFromGbk(fatalErrorText(5, GbkText(texts::typeMismatch)));
    bool textShown = false;
    bool stopIcon = false;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        textShown = textShown || textOf(child) == expected;
        stopIcon = stopIcon || (SendMessageW(child, STM_GETICON, 0, 0) ==
                                reinterpret_cast<LRESULT>(LoadIconW(nullptr, IDI_HAND)));
    }
    std::fprintf(stderr, "text %d, stop icon %d, owner %d, handlers stopped %d\n", textShown,
                 stopIcon, GetWindow(box, GW_OWNER) != nullptr, handlersStopped());
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

void noteCleanUp() {
    std::fputs("clean-up ran\n", stderr);
}

// The report shows its text with the stop icon in a box without owner; while it is shown no
// handler runs; closing it ends the process with -1 and without the exit clean-up.
TEST(FatalErrorBoxDeathTest, ShowsTheReportWithTheStopIconThenEndsWithMinusOne) {
    const auto report = [] {
        std::atexit(noteCleanUp);
        installFatalErrorBox();
        std::thread(describeAndCloseTheBox).detach();
        reportTypeMismatch();
    };
    EXPECT_EXIT(report(), exitedWithMinusOne,
                "^text 1, stop icon 1, owner 0, handlers stopped 1\n$");
}

}  // namespace
}  // namespace namer::win32
