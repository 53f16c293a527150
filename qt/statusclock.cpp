/*
 * Drives the status-bar clock from a one-second QTimer that this object owns. Each timeout passes
 * the bar and the time source to namer::onClockTick. The two-argument constructor uses the
 * platform's local time, and the other accepts any source.
 */
#include "qt/statusclock.h"

#include <utility>

#include <QTimer>

#include "core/fatalerror.h"
#include "core/platform/clock.h"

StatusClock::StatusClock(namer::StatusBarView &statusBar, QObject *parent)
    : StatusClock(statusBar, &namer::platform::localNow, parent) {}

StatusClock::StatusClock(namer::StatusBarView &statusBar, namer::DateTimeSource now,
                         QObject *parent)
    : QObject(parent), statusBar(statusBar), now(std::move(now)), clockTimer(new QTimer(this)) {
    clockTimer->setObjectName(QStringLiteral("时钟1"));
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, &StatusClock::onClockTick);
    clockTimer->start();
}

void StatusClock::onClockTick() {
    // Once namer::handlersStopped reports true, ticks still arrive but do nothing.
    if (!namer::handlersStopped())
        namer::onClockTick(statusBar, now);
}
