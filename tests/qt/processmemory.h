#pragma once

// The memory of this test process, as the kernel counts it. A test that includes this header
// measures memory, and includes it once.

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed blocks back to catch their use, and they stay resident until its
// quarantine is full: how soon depends on how much a run frees, not on whether memory is kept.
// A test that measures memory has blocks recycled at once; the other tests keep the quarantine,
// and LeakSanitizer still checks this one at exit.
extern "C" const char *__asan_default_options() {
    return "quarantine_size_mb=0";
}
#endif

// A figure of /proc/self/status in KiB, such as VmRSS (resident now) or VmHWM (the peak).
inline long statusKiB(const std::string &field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

inline long residentKiB() {
    return statusKiB("VmRSS");
}

// From here on the peak resident memory (VmHWM) starts again from the present one.
inline void restartPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
