#pragma once

#include <optional>
#include <string>

#include "core/characterlists.h"
#include "core/gbktext.h"
#include "core/helperthread.h"
#include "core/listfiles.h"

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

// Start-up's list loading (loadAllLists: each list written into listFolder, read back and its
// store filled, the girls' pair before the boys'), begun on a helper thread when made, so that
// writing and flushing the files overlaps the building of the window. Nothing else touches the
// files or the stores it fills, and nothing can see them before finishInto hands them over.
class ListLoading {
public:
    explicit ListLoading(std::optional<std::string> listFolder);
    ListLoading(const ListLoading &) = delete;
    ListLoading &operator=(const ListLoading &) = delete;

    // Waits until the loading has ended, then gives stores the filled stores and keeps the lines
    // read last until releaseListLines. Once only.
    void finishInto(ListStores &stores);

private:
    std::optional<std::string> folder;
    ListStores loaded;
    LineSequence featured;
    LineSequence common;
    // Last, so that it begins once the rest is made and has ended before the rest goes.
    HelperThread loading;
};

// The main window's created event, before the window is shown: seeds the random generator from
// the uptime, attaches "关闭软件." to the close button and "开始起名字." to the start button, then
// fills the window's stores from lists, the loading begun earlier. Without a folder every store
// is filled from the built-in lists.
void onMainWindowCreated(StartupView &window, ListLoading &lists);
// The same with the loading begun and ended here.
void onMainWindowCreated(StartupView &window, const std::optional<std::string> &listFolder);

}  // namespace namer
