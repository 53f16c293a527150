#pragma once

#include <cstdint>

#include "datetimetext.h"

// The system's clocks. One implementation per platform.
namespace namer::platform {

// The local date and time, in whole seconds.
DateTime localNow();

// Milliseconds since the operating system started, truncated to 32 bits (so it wraps after
// about 49.7 days).
int32_t uptimeMs();

}  // namespace namer::platform
