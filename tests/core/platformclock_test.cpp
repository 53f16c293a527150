#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "platform/clock.h"

namespace namer {
namespace {

TEST(PlatformClock, UptimeIsTheSystemUptimeInMilliseconds) {
    std::ifstream proc("/proc/uptime");
    double seconds = 0;
    ASSERT_TRUE(proc >> seconds);
    const auto expected = static_cast<uint32_t>(static_cast<uint64_t>(seconds * 1000.0));
    // Both readings wrap at 32 bits; compare their difference the same way.
    EXPECT_LT(static_cast<uint32_t>(static_cast<uint32_t>(platform::uptimeMs()) - expected), 2000u);
}

}  // namespace
}  // namespace namer
