/*
 * Tests onClockTick with a status bar that records what it is told and a clock that returns
 * scripted readings. Each tick writes the date to part 1 and the time to part 3.
 */
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "core/clocktick.h"
#include "core/platform/textcodec.h"

namespace namer {
namespace {

struct PartText {
    int32_t part;
    std::string utf8;
    bool operator==(const PartText &) const = default;
    // gtest uses this to print part and text when a comparison fails.
    friend std::ostream &operator<<(std::ostream &os, const PartText &p) {
        return os << p.part << ":" << p.utf8;
    }
};

// A status bar that records what it is told.
class RecordingStatusBar : public StatusBarView {
public:
    std::vector<PartText> written;
    void setPartText(int32_t part, const GbkText &text) override {
        written.push_back({part, utf8FromGbk(text)});
    }
};

// One tick with a clock that returns the given readings in turn.
std::vector<PartText> tick(std::deque<DateTime> readings) {
    RecordingStatusBar statusBar;
    // Each clock call pops the next reading. Afterwards, tick expects every reading to be used, so
    // a tick that reads the clock fewer times than there are readings fails.
    onClockTick(statusBar, [&readings] {
        const DateTime next = readings.front();
        readings.pop_front();
        return next;
    });
    EXPECT_TRUE(readings.empty());
    return statusBar.written;
}

struct TickCase {
    DateTime now;
    const char *date;
    const char *time;
    friend std::ostream &operator<<(std::ostream &os, const TickCase &c) {
        return os << c.date << c.time;
    }
};

class ClockTick : public testing::TestWithParam<TickCase> {};

TEST_P(ClockTick, WritesDateToPartOneAndTimeToPartThree) {
    const TickCase &c = GetParam();
    // Both readings are the same instant, so the expected date and time come from one moment.
    EXPECT_EQ(tick({c.now, c.now}), (std::vector<PartText>{{1, c.date}, {3, c.time}}));
}

INSTANTIATE_TEST_SUITE_P(
    Instants, ClockTick,
    testing::Values(TickCase{{2012, 12, 7, 10, 50, 14}, "2012年12月7日", "10时50分14秒"},
                    TickCase{{2012, 12, 7, 10, 5, 0}, "2012年12月7日", "10时5分"},
                    TickCase{{2012, 12, 7, 10, 0, 0}, "2012年12月7日", "10时"},
                    // At midnight the time part is cleared.
                    TickCase{{2012, 12, 8, 0, 0, 0}, "2012年12月8日", ""},
                    TickCase{{2012, 12, 8, 0, 0, 1}, "2012年12月8日", "0时0分1秒"},
                    TickCase{{2013, 1, 5, 9, 3, 7}, "2013年1月5日", "9时3分7秒"},
                    TickCase{{2013, 12, 31, 23, 59, 59}, "2013年12月31日", "23时59分59秒"}));

TEST(ClockTickReadings, TakesTheDateFromTheFirstReadingAndTheTimeFromTheSecond) {
    // The readings fall on different days: the date is 2012's last day but the time is 9:03:07.
    // This shows the date comes from the first call and the time from the second.
    EXPECT_EQ(tick({{2012, 12, 31, 23, 59, 59}, {2013, 1, 5, 9, 3, 7}}),
              (std::vector<PartText>{{1, "2012年12月31日"}, {3, "9时3分7秒"}}));
}

}  // namespace
}  // namespace namer
