/*
 * Replaces the global new and delete with malloc and free, counting each allocation in a relaxed
 * atomic. A benchmark reads the count before its loop and reports the difference per iteration.
 */
#include "bench/allocationcount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> allocations = 0;

void *countedAllocation(std::size_t bytes) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request still takes one byte, because new must return a distinct non-null
    // pointer while malloc(0) may return null.
    if (void *block = std::malloc(bytes == 0 ? 1 : bytes))
        return block;
    throw std::bad_alloc();
}

}  // namespace

int64_t allocationsSoFar() {
    return allocations.load(std::memory_order_relaxed);
}

void reportAllocations(benchmark::State &state, int64_t start) {
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(allocationsSoFar() - start), benchmark::Counter::kAvgIterations);
}

void *operator new(std::size_t bytes) {
    return countedAllocation(bytes);
}

void *operator new[](std::size_t bytes) {
    return countedAllocation(bytes);
}

void operator delete(void *block) noexcept {
    std::free(block);
}

void operator delete[](void *block) noexcept {
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void *block, std::size_t) noexcept {
    std::free(block);
}
