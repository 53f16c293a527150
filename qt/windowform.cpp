#include "qt/windowform.h"

#include <utility>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "core/resultnames.h"
#include "core/systemtexts.h"
#include "qt/resultmenu.h"
#include "qt/resultsfocus.h"
#include "qt/textbridge.h"
#include "qt/tooltips.h"

WindowForm::WindowForm(const WindowControls &controls, MessageFunction showMessage,
                       ResultsFocus &results)
    : controls(controls),
      messageFunction(std::move(showMessage)),
      screenReaderActive(&QAccessible::isActive),
      results(results) {
    QAccessible::installActivationObserver(this);
}

WindowForm::~WindowForm() {
    QAccessible::removeActivationObserver(this);
}

void WindowForm::setMessageFunction(MessageFunction function) {
    messageFunction = std::move(function);
}

void WindowForm::setScreenReaderQuery(std::function<bool()> query) {
    screenReaderActive = std::move(query);
}

namer::GbkText WindowForm::surname() const {
    return surnameBridge.remember(controls.surnameBox->text());
}

void WindowForm::setSurname(const namer::GbkText &text) {
    controls.surnameBox->setText(surnameBridge.remember(text));
}

namer::GbkText WindowForm::middleText() const {
    return toGbkText(controls.middleBox->text());
}

QAbstractButton *WindowForm::optionBox(namer::FormOption option) const {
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

bool WindowForm::isChecked(namer::FormOption option) const {
    return optionBox(option)->isChecked();
}

void WindowForm::setChecked(namer::ModeBox box, bool checked) {
    (box == namer::ModeBox::oneCharacter ? controls.oneCharacterBox : controls.twoCharactersBox)
        ->setChecked(checked);
}

void WindowForm::setMiddleEnabled(bool enabled) {
    controls.middleBox->setEnabled(enabled);
}

void WindowForm::setMiddleText(const namer::GbkText &text) {
    controls.middleBox->setText(toQString(text));
}

void WindowForm::endProgram(int32_t status) {
    // The event loop ends, so main returns and the window, the application and the exit
    // clean-up are taken down in order.
    QCoreApplication::exit(status);
}

QLabel *WindowForm::slotLabel(int32_t slot) const {
    return slot >= 1 && slot <= namer::resultSlotCount ? controls.resultLabels[slot - 1] : nullptr;
}

void WindowForm::setSlotCaption(int32_t slot, const namer::GbkText &caption) {
    if (QLabel *label = slotLabel(slot))
        label->setText(surnameBridge.toQString(caption));
}

void WindowForm::setSlotTooltip(int32_t slot, const namer::GbkText &tooltip) {
    attachTooltip(slotLabel(slot), toQString(tooltip));
}

void WindowForm::showResultGroup() {
    QWidget *group = controls.resultGroup;
    group->setVisible(true);
    results.namesShown();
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

void WindowForm::describeResults() {
    controls.resultGroup->setAccessibleDescription(
        toQString(namer::joinedNames(slotNamesOf(controls), namer::texts::namesSeparator)));
}

void WindowForm::accessibilityActiveChanged(bool active) {
    if (active && !controls.resultGroup->isHidden())
        describeResults();
}

void WindowForm::showMessage(const namer::GbkText &text, const namer::GbkText &title) {
    messageFunction(toQString(text), toQString(title));
}
