#pragma once

#include <cstdint>
#include <functional>

#include "datetimetext.h"
#include "gbktext.h"

namespace namer {

// The status bar 状态条1 as the clock sees it.
class StatusBarView {
public:
    virtual ~StatusBarView() = default;
    // Sets the text of the 0-based part; a part number outside 0 to 5 changes nothing.
    virtual void setPartText(int32_t part, const GbkText &text) = 0;
};

using DateTimeSource = std::function<DateTime()>;

// The timer 时钟1's handler: the date part of one reading of now goes into part 1, the time part
// of a second reading into part 3 (empty at midnight).
void onClockTick(StatusBarView &statusBar, const DateTimeSource &now);

}  // namespace namer
