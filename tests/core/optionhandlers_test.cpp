/*
 * Tests the click handlers for the two mode boxes and the close button. A mode handler receives
 * the form after the platform has already toggled the clicked box. It leaves only that box
 * checked: one-character mode disables the middle text and empties it, and two-character mode
 * enables it and keeps its text. Close ends the program with status 0 and changes nothing else.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "core/optionhandlers.h"
#include "gbk.h"

namespace namer {
namespace {

// The option controls as the handlers see them, and the status the program was ended with.
struct OptionState {
    bool oneCharacter = true;
    bool twoCharacters = false;
    bool middleEnabled = false;
    GbkText middle;
    // Defaulted equality lets one EXPECT_EQ compare every control at once.
    bool operator==(const OptionState &) const = default;
    // Failures print the three flags as 0 or 1, followed by the middle text in quotes.
    friend std::ostream &operator<<(std::ostream &os, const OptionState &s) {
        return os << s.oneCharacter << s.twoCharacters << s.middleEnabled << "'" << s.middle.bytes()
                  << "'";
    }
};

class FakeOptionForm : public OptionForm {
public:
    OptionState state;
    std::optional<int32_t> endStatus;

    void setChecked(ModeBox box, bool checked) override {
        (box == ModeBox::oneCharacter ? state.oneCharacter : state.twoCharacters) = checked;
    }
    void setMiddleEnabled(bool enabled) override { state.middleEnabled = enabled; }
    void setMiddleText(const GbkText &text) override { state.middle = text; }
    // Records the status instead of ending the test process.
    void endProgram(int32_t status) override { endStatus = status; }
};

const OptionState oneCharacterMode{true, false, false, {}};
const OptionState twoCharacterMode{false, true, true, {}};

struct ClickCase {
    const char *what;
    // The state when the click arrives: the platform has already toggled the clicked box.
    OptionState before;
    // A plain function pointer, so any case can pair any handler with any starting state.
    void (*handler)(OptionForm &);
    OptionState after;
    friend std::ostream &operator<<(std::ostream &os, const ClickCase &c) { return os << c.what; }
};

class OptionClick : public testing::TestWithParam<ClickCase> {};

// A mode click must never end the program.
TEST_P(OptionClick, LeavesExactlyTheClickedBoxChecked) {
    FakeOptionForm form;
    form.state = GetParam().before;
    GetParam().handler(form);
    EXPECT_EQ(form.state, GetParam().after);
    EXPECT_FALSE(form.endStatus.has_value());
}

// Each case starts from the state a click leaves. The last case shows that clicking option 2 while
// it is already checked keeps the middle text.
INSTANTIATE_TEST_SUITE_P(
    Clicks, OptionClick,
    testing::Values(ClickCase{"option2FromOneCharacterMode",
                              {true, true, false, {}},
                              onOption2Clicked,
                              twoCharacterMode},
                    ClickCase{"option1FromTwoCharacterModeEmptiesTheMiddle",
                              {true, true, true, gbk("文")},
                              onOption1Clicked,
                              oneCharacterMode},
                    // The platform cleared the checked box; the handler checks it again.
                    ClickCase{"option1WhileChecked",
                              {false, false, false, {}},
                              onOption1Clicked,
                              oneCharacterMode},
                    ClickCase{"option2WhileCheckedKeepsTheMiddle",
                              {false, false, true, gbk("文")},
                              onOption2Clicked,
                              {false, true, true, gbk("文")}}));

// Closing from two-character mode leaves the middle enabled, as it was.
TEST(CloseClick, EndsTheProgramWithStatusZeroAndChangesNothingElse) {
    FakeOptionForm form;
    form.state = twoCharacterMode;
    onCloseClicked(form);
    EXPECT_EQ(form.endStatus, 0);
    EXPECT_EQ(form.state, twoCharacterMode);
}

}  // namespace
}  // namespace namer
