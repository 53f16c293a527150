/*
 * Each tick reads now twice: part 1 gets the text up to the day mark, and part 3 gets up to 99
 * bytes after it.
 */
#include "clocktick.h"

namespace namer {

void onClockTick(StatusBarView &statusBar, const DateTimeSource &now) {
    const GbkText t = dateTimeText(now());
    const int32_t p = findText(t, dayMark(), 1, false);
    statusBar.setPartText(1, leftBytes(t, p + 1));

    const GbkText u = dateTimeText(now());
    const int32_t q = findText(u, dayMark(), 1, false);
    statusBar.setPartText(3, midBytes(u, q + 2, 99));
}

}  // namespace namer
