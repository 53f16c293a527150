#include "startup.h"

#include "listloading.h"
#include "platform/clock.h"
#include "random.h"

namespace namer {

LineSequence featuredLines;
LineSequence commonLines;

void releaseListLines() {
    LineSequence().swap(featuredLines);
    LineSequence().swap(commonLines);
}

void onMainWindowCreated(StartupView &window, const std::optional<std::string> &listFolder) {
    seedRandom(platform::uptimeMs());
    // GBK bytes, since the compiler reads sources as UTF-8.
    window.attachTooltip(FixedTooltip::closeButton,
                         GbkText("\xB9\xD8\xB1\xD5\xC8\xED\xBC\xFE."));  // 关闭软件.
    window.attachTooltip(FixedTooltip::startButton,
                         GbkText("\xBF\xAA\xCA\xBC\xC6\xF0\xC3\xFB\xD7\xD6."));  // 开始起名字.
    loadAllLists(listFolder, window.stores(), featuredLines, commonLines);
}

}  // namespace namer
