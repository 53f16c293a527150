/*
 * Declares the Qt-backed form that implements two interfaces. namer::NamingForm reads the surname,
 * middle text and options, fills the result slots and shows messages. namer::OptionForm sets
 * options and the middle box and ends the program.
 */
#pragma once

#include <array>

#include "messagebox.h"
#include "namegenerator.h"
#include "optionhandlers.h"

// Forward declarations are enough here because the class holds only pointers to these controls.
class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// The handlers' view of the main window: its controls, found by their names.
class WindowNamingForm : public namer::NamingForm, public namer::OptionForm {
public:
    // showMessage is read at each missing-surname report, so the window may replace it later.
    WindowNamingForm(QWidget *window, const MessageFunction &showMessage);

    namer::GbkText surname() const override;
    void setSurname(const namer::GbkText &text) override;
    namer::GbkText middleText() const override;
    bool isChecked(namer::FormOption option) const override;
    void setSlotCaption(int32_t slot, const namer::GbkText &caption) override;
    void setSlotTooltip(int32_t slot, const namer::GbkText &tooltip) override;
    void showResultGroup() override;
    void showMessage(const namer::GbkText &text, const namer::GbkText &title) override;

    void setChecked(namer::FormOption option, bool checked) override;
    void setMiddleEnabled(bool enabled) override;
    void setMiddleText(const namer::GbkText &text) override;
    void endProgram(int32_t status) override;

private:
    QLabel *slotLabel(int32_t slot) const;
    QAbstractButton *optionBox(namer::FormOption option) const;

    // Not owned: the controls are descendants of the window, which deletes them.
    QLineEdit *surnameBox;
    QLineEdit *middleBox;
    QAbstractButton *oneCharacterBox;
    QAbstractButton *twoCharactersBox;
    QAbstractButton *boyButton;
    // Indexed by slot minus one.
    std::array<QLabel *, namer::resultSlotCount> slotLabels;
    QWidget *resultGroup;
    // Held by reference, which also makes the form not copy-assignable.
    const MessageFunction &messageFunction;
};
