#include "optionhandlers.h"

namespace namer {

void onOption1Clicked(OptionForm &form) {
    form.setChecked(FormOption::oneCharacter, true);
    form.setChecked(FormOption::twoCharacters, false);
    form.setMiddleEnabled(false);
    form.setMiddleText(GbkText());
}

void onOption2Clicked(OptionForm &form) {
    form.setChecked(FormOption::twoCharacters, true);
    form.setChecked(FormOption::oneCharacter, false);
    form.setMiddleEnabled(true);
}

void onCloseClicked(OptionForm &form) {
    form.endProgram(0);
}

}  // namespace namer
