#pragma once

#include <optional>
#include <string>

#include "characterlists.h"
#include "gbktext.h"
#include "listfiles.h"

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
// writes each list into listFolder, reads it back and fills its store, the girls' pair before
// the boys'. Without a folder every store is filled from the built-in lists.
void onMainWindowCreated(StartupView &window, const std::optional<std::string> &listFolder);

}  // namespace namer
