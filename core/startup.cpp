#include "core/startup.h"

#include "core/listloading.h"
#include "core/platform/clock.h"
#include "core/random.h"
#include "core/systemtexts.h"

namespace namer {

namespace {

// The lines last read back from a featured and a common list file. Empty at program entry.
LineSequence featuredLines;
LineSequence commonLines;

}  // namespace

void releaseListLines() {
    LineSequence().swap(featuredLines);
    LineSequence().swap(commonLines);
}

void onMainWindowCreated(StartupView &window, ListLoading &lists) {
    seedRandom(platform::uptimeMs());
    window.attachTooltip(FixedTooltip::closeButton, GbkText(texts::closeButtonTip));
    window.attachTooltip(FixedTooltip::startButton, GbkText(texts::startButtonTip));
    lists.finishInto(window.stores(), featuredLines, commonLines);
}

void onMainWindowCreated(StartupView &window, const std::optional<std::string> &listFolder) {
    ListLoading lists(listFolder);
    onMainWindowCreated(window, lists);
}

}  // namespace namer
