#pragma once

#include <cstdint>

#include <QObject>

#include "qt/resultmenu.h"
#include "qt/windowcontrols.h"

class QKeyEvent;
class QLabel;

// The keyboard's way through the twenty result names. Once a run has shown names, one of them is
// a Tab stop between the start button and the close button; the arrow keys, Home and End move
// among them in reading order, and Esc (back to the start button) or Tab leaves them. A focused
// name shows its meaning as its tip. Ctrl+C copies the focused name; the context menu (right
// button, the menu key or Shift+F10) offers to copy it or all twenty. Before any name shows,
// none of this is in the way.
class ResultsFocus : public QObject {
    Q_OBJECT

public:
    ResultsFocus(const WindowControls &controls, QObject *parent = nullptr);

    // After a run: the names become reachable, from the first in reading order, when there are
    // any.
    void namesShown();
    const ResultMenu &menu() const { return resultMenu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int32_t slotOf(const QObject *object) const;
    QLabel *label(int32_t slot) const;
    // Only the current name is a Tab stop, so that Tab passes the results in one step.
    void makeTabStop(int32_t slot);
    bool onKey(int32_t slot, const QKeyEvent &key);

    WindowControls controls;
    ResultMenu resultMenu;
    int32_t current = 0;  // the Tab stop; 0 while no name shows
};
