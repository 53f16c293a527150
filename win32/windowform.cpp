#include "windowform.h"

#include "accessiblenames.h"
#include "controltext.h"
#include "core/platform/widetext.h"
#include "core/resultnames.h"
#include "core/systemtexts.h"
#include "messagebox.h"
#include "tooltips.h"

namespace namer::win32 {

GbkText WindowForm::surname() const {
    return controlText(controls_.surnameBox);
}

void WindowForm::setSurname(const GbkText &text) {
    setControlText(controls_.surnameBox, text);
}

GbkText WindowForm::middleText() const {
    return controlText(controls_.middleBox);
}

HWND WindowForm::optionBox(FormOption option) const {
    switch (option) {
        case FormOption::oneCharacter:
            return controls_.oneCharacterBox;
        case FormOption::twoCharacters:
            return controls_.twoCharactersBox;
        case FormOption::boy:
            return controls_.boyButton;
    }
    return nullptr;
}

bool WindowForm::isChecked(FormOption option) const {
    return SendMessageW(optionBox(option), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void WindowForm::setChecked(ModeBox box, bool checked) {
    const HWND checkBox =
        box == ModeBox::oneCharacter ? controls_.oneCharacterBox : controls_.twoCharactersBox;
    SendMessageW(checkBox, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void WindowForm::setMiddleEnabled(bool enabled) {
    EnableWindow(controls_.middleBox, enabled);
}

void WindowForm::setMiddleText(const GbkText &text) {
    setControlText(controls_.middleBox, text);
}

void WindowForm::endProgram(int32_t status) {
    PostQuitMessage(status);
}

HWND WindowForm::slotLabel(int32_t slot) const {
    return slot >= 1 && slot <= resultSlotCount ? controls_.slotLabels[slot - 1] : nullptr;
}

void WindowForm::setSlotCaption(int32_t slot, const GbkText &caption) {
    if (HWND label = slotLabel(slot))
        setControlText(label, caption);
}

void WindowForm::setSlotTooltip(int32_t slot, const GbkText &tooltip) {
    attachTooltip(slotLabel(slot), platform::wideFromGbk(tooltip));
}

void WindowForm::showResultGroup() {
    ShowWindow(controls_.resultGroup, SW_SHOWNA);
    results_.namesShown();
    // A screen reader learns of the names: they are the group's value, and the focus moves to the
    // group, which makes the reader speak its name and value. Without a reader the focus stays
    // where it is, so the keyboard can run again at once, and the names are not joined: with a
    // long surname they come to megabytes.
    BOOL readerRunning = FALSE;
    SystemParametersInfoW(SPI_GETSCREENREADER, 0, &readerRunning, 0);
    if (!readerRunning) {
        setAccessibleValue(controls_.resultGroup, std::wstring());
        return;
    }
    setAccessibleValue(controls_.resultGroup,
                       platform::wideFromGbk(
                           joinedNames(slotNamesOf(controls_.slotLabels), texts::namesSeparator)));
    SetFocus(controls_.resultGroup);
}

void WindowForm::showMessage(const GbkText &text, const GbkText &title) {
    win32::showMessage(platform::wideFromGbk(text), platform::wideFromGbk(title));
}

}  // namespace namer::win32
