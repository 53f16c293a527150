/*
 * Keeps one hash from controls to tip texts and shows tips through a replaceable presenter, a
 * BalloonPresenter by default. attach installs this object as the control's event filter and drops
 * the entry when the control is destroyed. eventFilter then answers Qt's ToolTip events itself,
 * and showAtControl shows the same tip for keyboard focus. detach undoes what attach set up.
 */
#include "qt/tooltips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QWidget>

#include "qt/balloonpresenter.h"

TooltipFacility::TooltipFacility(QObject *parent) : QObject(parent) {
    auto *balloons = new BalloonPresenter(this);
    presenter = [balloons](const QPoint &globalPos, const QString &text, QWidget *control) {
        balloons->show(globalPos, text, control);
    };
}

TooltipFacility &TooltipFacility::instance() {
    // Owned by the application, so that it goes when the application goes.
    static QPointer<TooltipFacility> facility;
    // The QPointer reads null once the facility has been deleted, and the next call then creates
    // another.
    if (!facility)
        facility = new TooltipFacility(QCoreApplication::instance());
    return *facility;
}

void TooltipFacility::attach(QWidget *control, const QString &text) {
    if (control == nullptr)
        return;
    if (text.isEmpty()) {
        detach(control);
        return;
    }
    // The filter and the destroyed connection are added only for a control's first tip, so
    // replacing a tip adds neither twice.
    if (!tips.contains(control)) {
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this, [this](QObject *gone) { tips.remove(gone); });
    }
    tips.insert(control, text);
    control->setAccessibleDescription(text);
    // Qt asks for tips over an inactive window only when the window allows it.
    control->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
}

void TooltipFacility::detach(QWidget *control) {
    // A control that has no tip is left alone.
    if (!tips.remove(control))
        return;
    control->removeEventFilter(this);
    disconnect(control, &QObject::destroyed, this, nullptr);
    control->setAccessibleDescription(QString());
}

void TooltipFacility::showAtControl(QWidget *control) {
    const auto tip = tips.constFind(control);
    if (tip != tips.constEnd())
        presenter(control->mapToGlobal(QPoint(control->width() / 2, control->height())), *tip,
                  control);
}

QString TooltipFacility::tipOf(const QWidget *control) const {
    return tips.value(control);
}

void TooltipFacility::setPresenter(Presenter newPresenter) {
    presenter = std::move(newPresenter);
}

bool TooltipFacility::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::ToolTip || !tips.contains(watched))
        return false;
    // While a modal box is open the window behind it takes no input, and shows no tips either.
    const QWidget *modal = QApplication::activeModalWidget();
    // Tips over controls inside the modal box itself still show.
    if (modal && modal != static_cast<QWidget *>(watched)->window())
        return true;
    const auto *help = static_cast<QHelpEvent *>(event);
    presenter(help->globalPos(), tips.value(watched), static_cast<QWidget *>(watched));
    // true keeps Qt's own tooltip from showing as well.
    return true;
}

void attachTooltip(QWidget *control, const QString &text) {
    TooltipFacility::instance().attach(control, text);
}
