#pragma once

#include <cstdint>

#include <QObject>
#include <QPointer>

#include "core/resultnames.h"
#include "qt/windowcontrols.h"

#include <QMenu>
class QPoint;

// The twenty names as the labels show them, slot 1 first.
namer::SlotNames slotNamesOf(const WindowControls &controls);

// The menu of a result name, to share it: 复制 puts the name on the clipboard, 复制全部名字 the
// twenty names, one a line, in reading order.
class ResultMenu : public QObject {
    Q_OBJECT

public:
    ResultMenu(const WindowControls &controls, QObject *parent = nullptr);

    // Opens the menu for slot's name at globalPos; it closes by itself once a command is chosen.
    void popup(int32_t slot, const QPoint &globalPos);
    void copyName(int32_t slot) const;
    void copyAllNames() const;
    // The menu open now; null while none is.
    QMenu *shown() const { return menu; }

private:
    WindowControls controls;
    QPointer<QMenu> menu;
};
