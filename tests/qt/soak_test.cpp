// A long session in one process: many naming runs and clock ticks leave memory flat.
#include <gtest/gtest.h>

#include <cstdio>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include "qt/mainwindow.h"
#include "qt/statusclock.h"
#include "tests/qt/namingcheck.h"
#include "tests/qt/processmemory.h"

using namespace Qt::StringLiterals;

namespace {

// Drives the real main window through 100,000 runs of choosing a mode, starting a naming run and
// ticking the clock. It compares resident memory at the end with memory after the warm-up runs.
TEST(Soak, HundredThousandRunsAndTicksKeepMemoryFlat) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MainWindow window;
    // The lists come from a fresh temporary folder, which QTemporaryDir removes when folder goes
    // out of scope.
    loadListsInto(window.stores(), folder.path());
    window.show();
    auto *start = window.findChild<QAbstractButton *>(u"超级按钮1"_s);
    auto *oneCharacter = window.findChild<QAbstractButton *>(u"选择框1"_s);
    auto *twoCharacters = window.findChild<QAbstractButton *>(u"选择框2"_s);
    auto *clock = window.findChild<StatusClock *>();
    ASSERT_NE(clock, nullptr);
    // The surname is set once, and every run reuses it.
    window.findChild<QLineEdit *>(u"编辑框1"_s)->setText(u"欧阳"_s);

    // Runs alternate between featured names, which carry tooltips, and one-character names.
    const auto session = [&](int runs) {
        for (int run = 0; run < runs; ++run) {
            (run % 2 == 0 ? twoCharacters : oneCharacter)->click();
            start->click();
            clock->onClockTick();
            // Queued events are handled every 100 runs (runs 0, 100, 200 and so on) so that they
            // are processed along the way rather than piling up until the end.
            if (run % 100 == 0)
                QCoreApplication::processEvents();
        }
        // A final drain makes each memory reading see the state after all queued work is done.
        QCoreApplication::processEvents();
    };
    // Memory is first read only after these runs, so one-off allocations made by the early runs
    // are not counted as growth.
    constexpr int warmUp = 10'000;
    session(warmUp);
    const long before = residentKiB();
    // 90,000 more runs bring the total to the 100,000 named in the printout.
    session(100'000 - warmUp);
    const long after = residentKiB();
    std::printf("resident memory after %d runs: %ld KiB, after 100000: %ld KiB\n", warmUp, before,
                after);
    // The allowed growth is 1024 KiB, that is 1 MiB, across the 90,000 measured runs.
    EXPECT_LT(after - before, 1024);
}

}  // namespace
