/*
 * Declares WindowNamingForm, which gives the naming and option handlers the main window's controls
 * through the NamingForm and OptionForm interfaces. Getters read the surname, the middle text and
 * the check states from the widgets. Setters write result captions, tooltips, check states and
 * middle text back to them. Reporting a message and asking whether a screen reader listens both go
 * through stored functions that can be replaced after construction.
 */
#pragma once

#include <array>

#include <functional>
#include "core/namegenerator.h"
#include "core/optionhandlers.h"

#include "qt/messagebox.h"

#include "qt/windowcontrols.h"

class QAbstractButton;
class QLabel;

// The handlers' view of the main window's controls.
class WindowNamingForm : public namer::NamingForm, public namer::OptionForm {
public:
    WindowNamingForm(const WindowControls &controls, MessageFunction showMessage);

    // How a missing surname is reported: showMessage unless replaced.
    void setMessageFunction(MessageFunction function);
    // Whether a screen reader listens: QAccessible::isActive unless replaced.
    void setScreenReaderQuery(std::function<bool()> query);

    namer::GbkText surname() const override;
    void setSurname(const namer::GbkText &text) override;
    namer::GbkText middleText() const override;
    bool isChecked(namer::FormOption option) const override;
    // Slots count from 1 to namer::resultSlotCount; a slot outside that range has no label, so no
    // caption or tooltip is set for it.
    void setSlotCaption(int32_t slot, const namer::GbkText &caption) override;
    void setSlotTooltip(int32_t slot, const namer::GbkText &tooltip) override;
    // Makes the result group visible. Only when the screen reader query returns true are the
    // captions joined into the group's description and the focus moved to the group.
    void showResultGroup() override;
    void showMessage(const namer::GbkText &text, const namer::GbkText &title) override;

    void setChecked(namer::FormOption option, bool checked) override;
    void setMiddleEnabled(bool enabled) override;
    void setMiddleText(const namer::GbkText &text) override;
    void endProgram(int32_t status) override;

private:
    QLabel *slotLabel(int32_t slot) const;
    // Maps each of the three options to its button; any other value gives null.
    QAbstractButton *optionBox(namer::FormOption option) const;

    // A copy of the window's control pointers, taken at construction.
    WindowControls controls;
    MessageFunction messageFunction;
    std::function<bool()> screenReaderActive;
};
