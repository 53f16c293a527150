#pragma once

#include <optional>
#include <string>

#include "core/characterlists.h"
#include "core/gbktext.h"
#include "core/listfiles.h"
#include "core/listloading.h"
#include "core/platform/listfolder.h"

namespace namer {

// The exit clean-up, registered at program entry: gives back the lines that start-up read last
// (the boys' two lists), which it keeps until the program ends.
void releaseListLines();

// The two controls that carry a tooltip from start-up on.
enum class FixedTooltip { closeButton, startButton };

// What start-up needs of the main window: its stores, and its tooltips.
class StartupView {
public:
    virtual ~StartupView() = default;

    virtual ListStores &stores() = 0;
    virtual void attachTooltip(FixedTooltip control, const GbkText &text) = 0;
};

// The main window's created event, before the window is shown: seeds the random generator from
// the uptime, attaches "关闭软件." to the close button and "开始起名字." to the start button, then
// fills the window's stores from lists, the loading begun earlier. Without a folder every store
// is filled from the built-in lists.
void onMainWindowCreated(StartupView &window, ListLoading &lists);
// The same with the loading begun and ended here.
void onMainWindowCreated(StartupView &window, const std::optional<std::string> &listFolder);

// The start of the program once the toolkit stands and the fatal error box is installed, the
// same in both front ends: the list loading begins (only now, since a toolkit that cannot start
// ends the process at once), makeWindow builds the window meanwhile, the window's created event
// takes the loaded stores, and the window is shown. Returns the window that makeWindow made.
template <typename MakeWindow>
auto startMainWindow(MakeWindow makeWindow) {
    ListLoading lists(platform::listFolder());
    auto window = makeWindow();
    onMainWindowCreated(*window, lists);
    window->show();
    return window;
}

}  // namespace namer
