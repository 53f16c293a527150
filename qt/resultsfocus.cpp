/*
 * Routes keys, focus and context menus on the twenty result labels through one event filter, with
 * at most one label in the Tab chain. namesShown picks the first shown slot through
 * namer::walkStart, and makeTabStop gives that label the Tab policy and its place in the tab
 * order. After that, eventFilter moves the stop to whichever label gains focus and shows its tip.
 * It passes key presses to onKey, which walks through namer::slotAfterKey, leaves on Esc, copies,
 * or sends a keyboard context-menu request back through the same filter.
 */
#include "qt/resultsfocus.h"

#include <array>
#include <optional>

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include "core/resultnames.h"
#include "qt/tooltips.h"

namespace {

std::optional<namer::WalkKey> walkKeyOf(const QKeyEvent &key) {
    // Keypad is the only modifier allowed, so the keypad's arrows walk like the others. Shift,
    // Ctrl or Alt with an arrow gives nullopt, and onKey goes on to its other checks.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (key.key()) {
        case Qt::Key_Left:
            return namer::WalkKey::left;
        case Qt::Key_Right:
            return namer::WalkKey::right;
        case Qt::Key_Up:
            return namer::WalkKey::up;
        case Qt::Key_Down:
            return namer::WalkKey::down;
        case Qt::Key_Home:
            return namer::WalkKey::first;
        case Qt::Key_End:
            return namer::WalkKey::last;
        default:
            return std::nullopt;
    }
}

bool opensContextMenu(const QKeyEvent &key) {
    return (key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

ResultsFocus::ResultsFocus(const WindowControls &controls, QObject *parent)
    : QObject(parent), controls(controls), resultMenu(controls) {
    for (QLabel *name : controls.resultLabels) {
        // No label is reachable by Tab at first; makeTabStop later hands the policy to one label
        // at a time.
        name->setFocusPolicy(Qt::NoFocus);
        name->installEventFilter(this);
    }
}

int32_t ResultsFocus::slotOf(const QObject *object) const {
    for (int32_t slot = 1; slot <= namer::resultSlotCount; ++slot) {
        if (controls.resultLabels[slot - 1] == object)
            return slot;
    }
    // 0 marks an object that is not a result label, and eventFilter lets its events pass.
    return 0;
}

QLabel *ResultsFocus::label(int32_t slot) const {
    return controls.resultLabels[slot - 1];
}

void ResultsFocus::namesShown() {
    // Emptiness only: the names are not converted, as with a long surname they come to megabytes.
    std::array<bool, namer::resultSlotCount> shown{};
    for (int32_t slot = 1; slot <= namer::resultSlotCount; ++slot)
        shown[static_cast<size_t>(slot - 1)] = !label(slot)->text().isEmpty();
    // If walkStart gives 0, makeTabStop leaves no label in the Tab chain.
    makeTabStop(namer::walkStart(shown));
}

void ResultsFocus::makeTabStop(int32_t slot) {
    // The old stop loses TabFocus before the new one gains it, so Tab passes the whole group in
    // one step.
    if (current != 0)
        label(current)->setFocusPolicy(Qt::NoFocus);
    current = slot;
    if (current == 0)
        return;
    QLabel *name = label(current);
    name->setFocusPolicy(Qt::TabFocus);
    // Between the start button and the close button; the group, which a run may give the focus
    // for a screen reader, leads into the names too.
    QWidget::setTabOrder(controls.startButton, controls.resultGroup);
    QWidget::setTabOrder(controls.resultGroup, name);
    QWidget::setTabOrder(name, controls.closeButton);
}

bool ResultsFocus::eventFilter(QObject *watched, QEvent *event) {
    const int32_t slot = slotOf(watched);
    // Until namesShown has chosen a stop, every event passes through untouched.
    if (slot == 0 || current == 0)
        return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            return onKey(slot, *static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            // Focus that onKey gives with setFocus moves the Tab stop along, so Shift+Tab back
            // into the results returns to the last name visited.
            makeTabStop(slot);
            TooltipFacility::instance().showAtControl(label(slot));
            label(slot)->update();
            return false;
        case QEvent::FocusOut:
            label(slot)->update();
            return false;
        case QEvent::ContextMenu: {
            const auto *request = static_cast<QContextMenuEvent *>(event);
            // A request from the keyboard comes with the pointer's place, wherever that is; the
            // menu opens on the name instead.
            resultMenu.popup(slot, request->reason() == QContextMenuEvent::Mouse
                                       ? request->globalPos()
                                       : label(slot)->mapToGlobal(label(slot)->rect().center()));
            // true keeps the request from reaching the label or its parents.
            return true;
        }
        default:
            return false;
    }
}

bool ResultsFocus::onKey(int32_t slot, const QKeyEvent &key) {
    if (const std::optional<namer::WalkKey> walk = walkKeyOf(key)) {
        // setFocus raises FocusIn on the target label, and this filter then makes that label the
        // Tab stop and shows its tip.
        label(namer::slotAfterKey(slot, *walk))->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        controls.startButton->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    // QKeySequence::Copy is the platform's copy shortcut, Ctrl+C on most desktops.
    if (key.matches(QKeySequence::Copy)) {
        resultMenu.copyName(slot);
        return true;
    }
    if (opensContextMenu(key)) {
        const QPoint centre = label(slot)->rect().center();
        // The request is built as a Keyboard one and fed back through eventFilter, so it takes the
        // branch that opens the menu at the label's centre.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, centre,
                                  label(slot)->mapToGlobal(centre));
        eventFilter(label(slot), &request);
        return true;
    }
    return false;
}
