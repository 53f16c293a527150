#pragma once

#include <optional>
#include <string>

#include "characterlists.h"
#include "gbktext.h"
#include "listfiles.h"

namespace namer {

// The lines last read back from a featured and a common list file. Empty at program entry; after
// start-up they hold the boys' lists until the program ends.
extern LineSequence featuredLines;
extern LineSequence commonLines;

// The exit clean-up, registered at program entry: gives back both sequences.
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
