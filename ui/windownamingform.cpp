/*
 * Serves the naming handlers through the main window's Qt controls. The constructor finds each
 * control once by object name and keeps a pointer to it. Every text passes between namer::GbkText
 * and QString through toGbkText and toQString. The three options map to their buttons through
 * optionBox. Result slots 1 to resultSlotCount map to the labels from 标签5 onward, and captions for
 * any other slot number are dropped.
 */
#include "windownamingform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "textbridge.h"
#include "tooltipfacility.h"

using namespace Qt::StringLiterals;

namespace {

// findChild searches all descendants, not only direct children. A missing control fails the
// assertion in debug builds and yields null otherwise.
template <typename Control>
Control *controlNamed(const QWidget *window, const QString &name) {
    auto *control = window->findChild<Control *>(name);
    Q_ASSERT_X(control != nullptr, "WindowNamingForm", "a control of the main window is missing");
    return control;
}

}  // namespace

// Only a reference to showMessage is kept, so that function object must outlive the form.
WindowNamingForm::WindowNamingForm(QWidget *window, const MessageFunction &showMessage)
    : surnameBox(controlNamed<QLineEdit>(window, u"编辑框1"_s)),
      middleBox(controlNamed<QLineEdit>(window, u"编辑框4"_s)),
      oneCharacterBox(controlNamed<QAbstractButton>(window, u"选择框1"_s)),
      twoCharactersBox(controlNamed<QAbstractButton>(window, u"选择框2"_s)),
      boyButton(controlNamed<QAbstractButton>(window, u"单选框1"_s)),
      resultGroup(controlNamed<QWidget>(window, u"分组框3"_s)),
      messageFunction(showMessage) {
    // Slot 1 is 标签5, slot 20 is 标签24.
    for (int32_t slot = 1; slot <= namer::resultSlotCount; ++slot)
        slotLabels[slot - 1] = controlNamed<QLabel>(window, u"标签"_s + QString::number(slot + 4));
}

namer::GbkText WindowNamingForm::surname() const {
    return toGbkText(surnameBox->text());
}

void WindowNamingForm::setSurname(const namer::GbkText &text) {
    surnameBox->setText(toQString(text));
}

namer::GbkText WindowNamingForm::middleText() const {
    return toGbkText(middleBox->text());
}

// Each enumerator has its own case, and the final null return covers only a value outside them.
QAbstractButton *WindowNamingForm::optionBox(namer::FormOption option) const {
    switch (option) {
        case namer::FormOption::oneCharacter:
            return oneCharacterBox;
        case namer::FormOption::twoCharacters:
            return twoCharactersBox;
        case namer::FormOption::boy:
            return boyButton;
    }
    return nullptr;
}

bool WindowNamingForm::isChecked(namer::FormOption option) const {
    return optionBox(option)->isChecked();
}

void WindowNamingForm::setChecked(namer::FormOption option, bool checked) {
    optionBox(option)->setChecked(checked);
}

void WindowNamingForm::setMiddleEnabled(bool enabled) {
    middleBox->setEnabled(enabled);
}

void WindowNamingForm::setMiddleText(const namer::GbkText &text) {
    middleBox->setText(toQString(text));
}

void WindowNamingForm::endProgram(int32_t status) {
    // The event loop ends, so main returns and the window, the application and the exit
    // clean-up are taken down in order.
    QCoreApplication::exit(status);
}

// Slot numbers are 1-based: slot 1 reads index 0, while 0 and resultSlotCount + 1 give null.
QLabel *WindowNamingForm::slotLabel(int32_t slot) const {
    return slot >= 1 && slot <= namer::resultSlotCount ? slotLabels[slot - 1] : nullptr;
}

void WindowNamingForm::setSlotCaption(int32_t slot, const namer::GbkText &caption) {
    if (QLabel *label = slotLabel(slot))
        label->setText(toQString(caption));
}

void WindowNamingForm::setSlotTooltip(int32_t slot, const namer::GbkText &tooltip) {
    // Unlike setSlotCaption, an out-of-range slot still reaches attachTooltip, with a null label.
    attachTooltip(slotLabel(slot), toQString(tooltip));
}

void WindowNamingForm::showResultGroup() {
    resultGroup->setVisible(true);
}

void WindowNamingForm::showMessage(const namer::GbkText &text, const namer::GbkText &title) {
    messageFunction(toQString(text), toQString(title));
}
