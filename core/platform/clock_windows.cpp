/*
 * Reads the Windows local clock and its tick counter.
 */
#include "platform/clock.h"

#include <windows.h>

namespace namer::platform {

DateTime localNow() {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

int32_t uptimeMs() {
    // Past 2^31 ms, about 24.8 days, the value turns negative.
    return static_cast<int32_t>(GetTickCount());
}

}  // namespace namer::platform
