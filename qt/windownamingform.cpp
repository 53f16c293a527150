#include "qt/windownamingform.h"

#include <utility>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "qt/textbridge.h"
#include "qt/tooltipfacility.h"

WindowNamingForm::WindowNamingForm(const WindowControls &controls, MessageFunction showMessage)
    : controls(controls),
      messageFunction(std::move(showMessage)),
      screenReaderActive(&QAccessible::isActive) {
    QAccessible::installActivationObserver(this);
}

WindowNamingForm::~WindowNamingForm() {
    QAccessible::removeActivationObserver(this);
}

void WindowNamingForm::setMessageFunction(MessageFunction function) {
    messageFunction = std::move(function);
}

void WindowNamingForm::setScreenReaderQuery(std::function<bool()> query) {
    screenReaderActive = std::move(query);
}

namer::GbkText WindowNamingForm::surname() const {
    return surnameBridge.remember(controls.surnameBox->text());
}

void WindowNamingForm::setSurname(const namer::GbkText &text) {
    controls.surnameBox->setText(surnameBridge.remember(text));
}

namer::GbkText WindowNamingForm::middleText() const {
    return toGbkText(controls.middleBox->text());
}

QAbstractButton *WindowNamingForm::optionBox(namer::FormOption option) const {
    switch (option) {
        case namer::FormOption::oneCharacter:
            return controls.oneCharacterBox;
        case namer::FormOption::twoCharacters:
            return controls.twoCharactersBox;
        case namer::FormOption::boy:
            return controls.boyButton;
    }
    return nullptr;
}

bool WindowNamingForm::isChecked(namer::FormOption option) const {
    return optionBox(option)->isChecked();
}

void WindowNamingForm::setChecked(namer::ModeBox box, bool checked) {
    (box == namer::ModeBox::oneCharacter ? controls.oneCharacterBox : controls.twoCharactersBox)
        ->setChecked(checked);
}

void WindowNamingForm::setMiddleEnabled(bool enabled) {
    controls.middleBox->setEnabled(enabled);
}

void WindowNamingForm::setMiddleText(const namer::GbkText &text) {
    controls.middleBox->setText(toQString(text));
}

void WindowNamingForm::endProgram(int32_t status) {
    // The event loop ends, so main returns and the window, the application and the exit
    // clean-up are taken down in order.
    QCoreApplication::exit(status);
}

QLabel *WindowNamingForm::slotLabel(int32_t slot) const {
    return slot >= 1 && slot <= namer::resultSlotCount ? controls.resultLabels[slot - 1] : nullptr;
}

void WindowNamingForm::setSlotCaption(int32_t slot, const namer::GbkText &caption) {
    if (QLabel *label = slotLabel(slot))
        label->setText(surnameBridge.toQString(caption));
}

void WindowNamingForm::setSlotTooltip(int32_t slot, const namer::GbkText &tooltip) {
    attachTooltip(slotLabel(slot), toQString(tooltip));
}

void WindowNamingForm::showResultGroup() {
    QWidget *group = controls.resultGroup;
    group->setVisible(true);
    // A screen reader learns of the names: they are the group's description, and the focus moves
    // to the group, which makes the reader speak its name and description. Without a reader the
    // focus stays on the start button, so the keyboard can run again at once, and the names are
    // not joined: with a long surname they come to megabytes.
    if (!screenReaderActive()) {
        group->setAccessibleDescription(QString());
        return;
    }
    describeResults();
    group->setFocus(Qt::OtherFocusReason);
}

void WindowNamingForm::describeResults() {
    QStringList names;
    for (const QLabel *label : controls.resultLabels)
        names.append(label->text());
    controls.resultGroup->setAccessibleDescription(names.join(u"，"));
}

void WindowNamingForm::accessibilityActiveChanged(bool active) {
    if (active && !controls.resultGroup->isHidden())
        describeResults();
}

void WindowNamingForm::showMessage(const namer::GbkText &text, const namer::GbkText &title) {
    messageFunction(toQString(text), toQString(title));
}
