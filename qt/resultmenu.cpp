/*
 * Builds the context menu of a result name and its two clipboard commands, reading every text
 * straight from the result labels in the copied WindowControls. popup makes a new menu on the
 * clicked label each time. Its actions call copyName or copyAllNames, and copyAllNames gathers all
 * slots through slotNamesOf before joining them.
 */
#include "qt/resultmenu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include "qt/textbridge.h"

namer::SlotNames slotNamesOf(const WindowControls &controls) {
    namer::SlotNames names;
    // Slots count from 1 and index from 0. Each text is turned into GbkText so that joinedNames
    // can join them, and copyAllNames turns the result back with toQString.
    for (int32_t slot = 1; slot <= namer::resultSlotCount; ++slot)
        names[static_cast<size_t>(slot - 1)] = toGbkText(controls.resultLabels[slot - 1]->text());
    return names;
}

ResultMenu::ResultMenu(const WindowControls &controls, QObject *parent)
    : QObject(parent), controls(controls) {}

void ResultMenu::popup(int32_t slot, const QPoint &globalPos) {
    // A request while the menu is open (the menu key pressed again) changes nothing.
    if (menu != nullptr && menu->isVisible())
        return;
    // Removes the previous menu if deleteLater has not yet done so. menu is a QPointer, so once
    // the menu is gone it reads null and the delete does nothing.
    delete menu;
    QLabel *label = controls.resultLabels[slot - 1];
    // Parented to the label, so the menu also goes when the label goes.
    menu = new QMenu(label);
    // Gone once closed, after the chosen command has run.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->addAction(QString::fromUtf8(namer::copyNameCommand), this,
                    [this, slot] { copyName(slot); });
    menu->addAction(QString::fromUtf8(namer::copyAllNamesCommand), this,
                    [this] { copyAllNames(); });
    menu->popup(globalPos);
}

void ResultMenu::copyName(int32_t slot) const {
    QGuiApplication::clipboard()->setText(controls.resultLabels[slot - 1]->text());
}

void ResultMenu::copyAllNames() const {
    QGuiApplication::clipboard()->setText(
        toQString(namer::joinedNames(slotNamesOf(controls), "\n")));
}
