/*
 * Wraps malloc: once armed, the first call from a thread not in the spared list gets null, and
 * that disarms the wrapper. Every other call goes to the real malloc.
 */
#include "tests/core/allocationfailure.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>

namespace {

std::atomic<bool> armed = false;
// Written only while disarmed; read only after armed was seen set.
std::vector<std::thread::id> sparedThreads;

}  // namespace

void failNextAllocationOffThreads(std::vector<std::thread::id> spared) {
    sparedThreads = std::move(spared);
    armed = true;
}

extern "C" void *__real_malloc(std::size_t bytes);

extern "C" void *__wrap_malloc(std::size_t bytes) {
    if (armed && std::find(sparedThreads.begin(), sparedThreads.end(),
                           std::this_thread::get_id()) == sparedThreads.end()) {
        // The exchange lets only one of several racing threads take the failure.
        if (armed.exchange(false))
            return nullptr;
    }
    return __real_malloc(bytes);
}
