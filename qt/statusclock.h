#pragma once

#include <QObject>

#include "core/clocktick.h"

class QTimer;

// The status-bar clock: its timer 时钟1 starts at creation and, once a second, runs the clock
// handler on the status bar. Make it a child of the status bar, so that it goes with it.
class StatusClock : public QObject {
    Q_OBJECT

public:
    StatusClock(namer::StatusBarView &statusBar, QObject *parent);
    // now is read twice per tick, first for the date and then for the time.
    StatusClock(namer::StatusBarView &statusBar, namer::DateTimeSource now, QObject *parent);

    QTimer *timer() const { return clockTimer; }

public slots:
    void onClockTick();

private:
    namer::StatusBarView &statusBar;
    namer::DateTimeSource now;
    QTimer *clockTimer;
};
