/*
 * Drives the status-bar clock: a one-second QTimer owned by the object calls onClockTick, which
 * wraps the stored setter in a short-lived StatusBarView and passes it, with the time source, to
 * namer::onClockTick.
 */
#include "statusclock.h"

#include <utility>

#include <QTimer>

#include "platform/clock.h"

using namespace namer;

// Uses the platform's local time as the source.
StatusClock::StatusClock(PartTextSetter setPartText, QObject *parent)
    : StatusClock(std::move(setPartText), &platform::localNow, parent) {}

StatusClock::StatusClock(PartTextSetter setPartText, DateTimeSource now, QObject *parent)
    : QObject(parent),
      setPartText(std::move(setPartText)),
      now(std::move(now)),
      clockTimer(new QTimer(this)) {
    clockTimer->setObjectName(QStringLiteral("时钟1"));
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, &StatusClock::onClockTick);
    // Ticks begin once the event loop runs, and the first comes one interval later, not at once.
    clockTimer->start();
}

namespace {

// Hands the handler's part texts to the setter.
class StatusBarSetter : public StatusBarView {
public:
    explicit StatusBarSetter(const StatusClock::PartTextSetter &setPartText)
        : setter(setPartText) {}
    void setPartText(int32_t part, const GbkText &text) override { setter(part, text); }

private:
    // A reference, not a copy: each adapter lives on the stack for one tick only, so the
    // StatusClock's setter outlives it.
    const StatusClock::PartTextSetter &setter;
};

}  // namespace

void StatusClock::onClockTick() {
    StatusBarSetter statusBar(setPartText);
    namer::onClockTick(statusBar, now);
}
