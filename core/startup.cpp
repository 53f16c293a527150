#include "startup.h"

#include "listloading.h"
#include "platform/clock.h"
#include "random.h"
#include "systemtexts.h"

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

void onMainWindowCreated(StartupView &window, const std::optional<std::string> &listFolder) {
    seedRandom(platform::uptimeMs());
    window.attachTooltip(FixedTooltip::closeButton, GbkText(texts::closeButtonTip));
    window.attachTooltip(FixedTooltip::startButton, GbkText(texts::startButtonTip));
    loadAllLists(listFolder, window.stores(), featuredLines, commonLines);
}

}  // namespace namer
