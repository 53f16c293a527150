#pragma once

#include <cstdint>

#include "core/gbktext.h"

namespace namer {

// The two check boxes that choose the mode: 选择框1 (one-character name) and 选择框2
// (two-character name).
enum class ModeBox { oneCharacter, twoCharacters };

// What the option and close handlers need of the main window: the check boxes 选择框1 and
// 选择框2, the middle-character box 编辑框4, and the end of the program. Setting a state raises
// no click.
class OptionForm {
public:
    virtual ~OptionForm() = default;

    virtual void setChecked(ModeBox box, bool checked) = 0;
    virtual void setMiddleEnabled(bool enabled) = 0;
    virtual void setMiddleText(const GbkText &text) = 0;
    // Ends the program with status after the exit clean-up; the handler returns to the event
    // loop, which then stops.
    virtual void endProgram(int32_t status) = 0;
};

// Clicking 选择框1: one-character names; 编辑框4 disabled and emptied. Clicking a box that was
// already checked leaves it checked.
void onOption1Clicked(OptionForm &form);
// Clicking 选择框2: two-character names; 编辑框4 enabled with its text kept.
void onOption2Clicked(OptionForm &form);
// Clicking the close button 按钮2: the program ends with status 0.
void onCloseClicked(OptionForm &form);

}  // namespace namer
