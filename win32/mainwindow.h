#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/characterlists.h"
#include "core/startup.h"
#include "look.h"
#include "panels.h"
#include "pictures.h"

namespace namer::win32 {

class Hyperlink;
class ResultsFocus;
class StatusBar;
class WindowForm;

// The program's one window: borderless, 623 × 408 at 96 dots per inch and as much larger as its
// screen is denser, centred on the primary screen, with every control of the control table in
// its initial state and the four list stores behind it. It is created hidden; show() shows it
// once start-up is done.
class MainWindow : public StartupView {
public:
    explicit MainWindow(HINSTANCE instance);
    ~MainWindow() override;
    MainWindow(const MainWindow &) = delete;
    MainWindow &operator=(const MainWindow &) = delete;

    HWND handle() const { return window_; }
    void show();

    ListStores &stores() override { return stores_; }
    void attachTooltip(FixedTooltip control, const GbkText &text) override;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void setIcons();
    // Moved to suggested by the platform, for a screen of dpi: every control, font and picture
    // is made anew at that scale.
    void onDpiChanged(UINT dpi, const RECT &suggested);
    // Decodes the background for the picture box at the window's scale and shows it there.
    void decodeBackground();
    HWND control(int id) const;
    void onCommand(int id, int notification);
    LRESULT onControlColour(UINT message, HDC dc, HWND control);
    void onDrawItem(const DRAWITEMSTRUCT &item);
    void onTimer();
    void nameCaptionlessControls();

    Look look_;
    Pictures pictures_;
    PictureBoxContent background_{};
    ListStores stores_;
    HWND window_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::unordered_map<int, HWND> controls_;
    std::unique_ptr<StatusBar> statusBar_;
    std::unique_ptr<Hyperlink> hyperlink_;
    std::unique_ptr<ResultsFocus> results_;
    std::unique_ptr<WindowForm> form_;
    bool shown_ = false;
    // The tooltips given before the window was shown, attached as it is shown.
    std::vector<std::pair<HWND, std::wstring>> waitingTooltips_;
};

}  // namespace namer::win32
