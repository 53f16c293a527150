/*
 * Tests the status clock with a recording status bar and a scripted time source. The clock is
 * given the bar to write to and a function that returns the current instant. On each timer timeout
 * it writes the date to part 1 and the time to part 3 as GBK text. The recording bar turns each
 * write back into UTF-8, so the expectations read as plain strings.
 */
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QTimer>

#include "core/platform/textcodec.h"
#include "qt/statusclock.h"

using namer::DateTime;

namespace {

struct PartText {
    int part;
    std::string utf8;
    bool operator==(const PartText &) const = default;
};

// A status bar that records what it is told.
class RecordingStatusBar : public namer::StatusBarView {
public:
    std::vector<PartText> written;
    void setPartText(int32_t part, const namer::GbkText &text) override {
        written.push_back({part, namer::utf8FromGbk(text)});
    }
};

// A clock that returns the given instants in turn.
class StatusClockTest : public testing::Test {
protected:
    // Each reading pops the front of the deque, so the deque must hold one instant for every
    // reading the clock takes.
    StatusClock &makeClock(std::deque<DateTime> instants) {
        readings = std::move(instants);
        clock = std::make_unique<StatusClock>(
            statusBar,
            [this] {
                const DateTime next = readings.front();
                readings.pop_front();
                return next;
            },
            nullptr);
        return *clock;
    }

    std::deque<DateTime> readings;
    RecordingStatusBar statusBar;
    // This alias is declared after statusBar, so it binds to a member that has already been
    // constructed.
    std::vector<PartText> &written = statusBar.written;
    std::unique_ptr<StatusClock> clock;
};

TEST_F(StatusClockTest, TimerRunsFromCreationAndTicksTheClock) {
    QTimer *timer = makeClock({{2012, 12, 7, 10, 50, 14}, {2012, 12, 7, 10, 50, 14}}).timer();
    EXPECT_EQ(timer->objectName(), QStringLiteral("时钟1"));
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    // Creating the clock writes nothing; the first texts appear only on a timeout.
    EXPECT_TRUE(written.empty());

    // The timeout signal is emitted directly, so the test does not have to wait a second of real
    // time.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    EXPECT_EQ(written, (std::vector<PartText>{{1, "2012年12月7日"}, {3, "10时50分14秒"}}));
}

}  // namespace
