#pragma once

#include <array>

#include <functional>

#include <QAccessible>

#include "core/namegenerator.h"
#include "core/optionhandlers.h"

#include "qt/messagebox.h"
#include "qt/textbridge.h"
#include "qt/windowcontrols.h"

class QAbstractButton;
class QLabel;
class ResultsFocus;

// The handlers' view of the main window's controls.
class WindowForm : public namer::NamingForm,
                   public namer::OptionForm,
                   private QAccessible::ActivationObserver {
public:
    WindowForm(const WindowControls &controls, MessageFunction showMessage, ResultsFocus &results);
    ~WindowForm() override;
    WindowForm(const WindowForm &) = delete;
    WindowForm &operator=(const WindowForm &) = delete;

    // How a missing surname is reported: showMessage unless replaced.
    void setMessageFunction(MessageFunction function);
    // Whether a screen reader listens: QAccessible::isActive unless replaced.
    void setScreenReaderQuery(std::function<bool()> query);

    namer::GbkText surname() const override;
    void setSurname(const namer::GbkText &text) override;
    namer::GbkText middleText() const override;
    bool isChecked(namer::FormOption option) const override;
    void setSlotCaption(int32_t slot, const namer::GbkText &caption) override;
    void setSlotTooltip(int32_t slot, const namer::GbkText &tooltip) override;
    void showResultGroup() override;
    void showMessage(const namer::GbkText &text, const namer::GbkText &title) override;

    void setChecked(namer::ModeBox box, bool checked) override;
    void setMiddleEnabled(bool enabled) override;
    void setMiddleText(const namer::GbkText &text) override;
    void endProgram(int32_t status) override;

private:
    // A screen reader that starts after a run learns of its names too.
    void accessibilityActiveChanged(bool active) override;
    void describeResults();
    QLabel *slotLabel(int32_t slot) const;
    QAbstractButton *optionBox(namer::FormOption option) const;

    WindowControls controls;
    // The surname is read twice and written back on every click, and every name begins with it.
    mutable RememberingBridge surnameBridge;
    MessageFunction messageFunction;
    std::function<bool()> screenReaderActive;
    ResultsFocus &results;
};
