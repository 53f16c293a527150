#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "core/namegenerator.h"
#include "core/optionhandlers.h"
#include "resultsfocus.h"

namespace namer::win32 {

// The controls of the main window that the start button's, the option boxes' and the close
// button's handlers read and change.
struct FormControls {
    HWND surnameBox;                               // 编辑框1
    HWND middleBox;                                // 编辑框4
    HWND oneCharacterBox;                          // 选择框1
    HWND twoCharactersBox;                         // 选择框2
    HWND boyButton;                                // 单选框1
    HWND resultGroup;                              // 分组框3
    std::array<HWND, resultSlotCount> slotLabels;  // 标签5 to 标签24
};

// The handlers' view of the main window. Setting a check box's state raises no click.
class WindowForm : public NamingForm, public OptionForm {
public:
    WindowForm(const FormControls &controls, ResultsFocus &results)
        : controls_(controls), results_(results) {}

    GbkText surname() const override;
    void setSurname(const GbkText &text) override;
    GbkText middleText() const override;
    bool isChecked(FormOption option) const override;
    void setSlotCaption(int32_t slot, const GbkText &caption) override;
    void setSlotTooltip(int32_t slot, const GbkText &tooltip) override;
    void showResultGroup() override;
    void showMessage(const GbkText &text, const GbkText &title) override;

    void setChecked(ModeBox box, bool checked) override;
    void setMiddleEnabled(bool enabled) override;
    void setMiddleText(const GbkText &text) override;
    // Ends the event loop with status; the program's entry then returns it.
    void endProgram(int32_t status) override;

private:
    HWND optionBox(FormOption option) const;
    HWND slotLabel(int32_t slot) const;

    FormControls controls_;
    ResultsFocus &results_;
};

}  // namespace namer::win32
