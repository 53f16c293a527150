#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "core/characterlists.h"
#include "core/startup.h"
#include "core/windowdesign.h"
#include "qt/messagebox.h"
#include "qt/windowcontrols.h"

class WindowForm;

// The program's one window, made from the window's design: borderless, centred on the primary
// screen, with every control in its initial state and the four list stores behind it. Controls
// carry their names as object names (编辑框1, 选择框1, 标签5 …), by which the handlers and tests
// find them.
class MainWindow : public QWidget, public namer::StartupView {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    namer::ListStores &stores() override { return listStores; }
    const namer::ListStores &stores() const { return listStores; }
    void attachTooltip(namer::FixedTooltip control, const namer::GbkText &text) override;
    // How the start button reports a missing surname; showMessage unless replaced.
    void setMessageFunction(MessageFunction function);
    // Whether a screen reader listens, which decides where the focus goes after a run.
    void setScreenReaderQuery(std::function<bool()> query);

private slots:
    void generateNames();
    void onOption1Clicked();
    void onOption2Clicked();
    void onCloseClicked();

private:
    // A new control of the designed kind, with the look of its kind, not yet named or placed.
    static QWidget *makeControl(const namer::design::Control &designed, QWidget *parent);
    void wireControls();
    void dragBySurfaces();

    namer::ListStores listStores;
    WindowControls controls;
    // The generator's view of the controls, found once rather than at every click.
    std::unique_ptr<WindowForm> namingForm;
};
