#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QTimer>

#include "core/fatalerror.h"
#include "qt/fatalerrorbox.h"
#include "qt/textbridge.h"
#include "tests/qt/dialogbuttonicons.h"
#include "tests/qt/fatalerrorboxprobe.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs in the death test's child: a ticking window under a style that puts icons on dialog
// buttons, then fatal error 5. A thread of the test describes the box and presses its OK button.
void reportWhileTicking() {
    useStyleWithDialogButtonIcons();
    installFatalErrorBox();
    std::atexit([] { std::fputs("exit clean-up ran\n", stderr); });
    QWidget window;
    window.show();
    QTimer clock(&window);
    int ticks = 0;
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start(0);
    while (ticks == 0)
        QCoreApplication::processEvents();
    const int ticksBefore = ticks;

    // The box stands a while before it is described, for the clock to tick, which it must not.
    closeFatalErrorBoxOnceShown(300ms, [&ticks, ticksBefore] {
        return QStringLiteral(" ticks=%1").arg(ticks - ticksBefore);
    });
    namer::fatalError(5, toGbkText(u"数据或数组类型不匹配"_s));
}

TEST(FatalErrorBoxDeathTest, ShowsTheReportWhileNothingRunsThenEndsWithMinusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Anchored at the end: nothing, the exit clean-up included, may run after the box.
    EXPECT_EXIT(reportWhileTicking(), testing::ExitedWithCode(255),
                "title=错误 critical=1 ok=1 okicon=0 "
                "text=运行时出错!//错误代码：5//错误信息：数据或数组类型不匹配/ ticks=0\n$");
}

}  // namespace
