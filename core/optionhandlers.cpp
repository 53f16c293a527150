/*
 * Keeps the two mode boxes opposite each other and the middle-character box in step with them, and
 * ends the program on close.
 */
#include "core/optionhandlers.h"

namespace namer {

void onOption1Clicked(OptionForm &form) {
    form.setChecked(ModeBox::oneCharacter, true);
    form.setChecked(ModeBox::twoCharacters, false);
    form.setMiddleEnabled(false);
    form.setMiddleText(GbkText());
}

void onOption2Clicked(OptionForm &form) {
    form.setChecked(ModeBox::twoCharacters, true);
    form.setChecked(ModeBox::oneCharacter, false);
    form.setMiddleEnabled(true);
}

void onCloseClicked(OptionForm &form) {
    form.endProgram(0);
}

}  // namespace namer
