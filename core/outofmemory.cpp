// The global operator new family, replaced so that memory running out anywhere in the program
// ends in the fatal error report with the number of bytes asked for. None of them returns null
// or throws: the report ends the process.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "core/fatalerror.h"

namespace {

// Set aside at start and given back when memory runs out, so that the report can still build
// its text and its error box.
std::atomic<void *> reserve = std::malloc(1 << 20);
thread_local bool reportingHere = false;

// Several threads may run out at once; fatalError lets one report end the process.
[[noreturn]] void reportFailure(std::size_t bytes) {
    if (reportingHere)  // The report itself ran out of memory: nothing more can be shown.
        std::_Exit(-1);
    reportingHere = true;
    std::free(reserve.exchange(nullptr));
    namer::reportOutOfMemory(static_cast<int64_t>(bytes));
}

// malloc has no portable aligned form (aligned_alloc is missing on Windows), so an over-aligned
// block is cut out of a larger one, with the pointer malloc gave stored just before it. The block
// is aligned at least as a pointer is, so that the stored pointer is too.
void *allocateAligned(std::size_t bytes, std::size_t alignment) {
    alignment = std::max(alignment, alignof(void *));
    const std::size_t extra = alignment + sizeof(void *);
    if (bytes > SIZE_MAX - extra)
        return nullptr;
    void *raw = std::malloc(bytes + extra);
    if (raw == nullptr)
        return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(void *);
    auto *block = reinterpret_cast<void **>((start + alignment - 1) & ~(alignment - 1));
    block[-1] = raw;
    return block;
}

void freeAligned(void *block) {
    if (block != nullptr)
        std::free(static_cast<void **>(block)[-1]);
}

void *allocate(std::size_t bytes) {
    void *block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr)
        reportFailure(bytes);
    return block;
}

// Every aligned form goes through allocateAligned, whatever the alignment, so that the aligned
// forms of delete can always hand the block to freeAligned.
void *allocate(std::size_t bytes, std::align_val_t alignment) {
    void *block = allocateAligned(bytes == 0 ? 1 : bytes, static_cast<std::size_t>(alignment));
    if (block == nullptr)
        reportFailure(bytes);
    return block;
}

}  // namespace

void *operator new(std::size_t bytes) {
    return allocate(bytes);
}

void *operator new[](std::size_t bytes) {
    return allocate(bytes);
}

void *operator new(std::size_t bytes, std::align_val_t alignment) {
    return allocate(bytes, alignment);
}

void *operator new[](std::size_t bytes, std::align_val_t alignment) {
    return allocate(bytes, alignment);
}

void *operator new(std::size_t bytes, const std::nothrow_t &) noexcept {
    return allocate(bytes);
}

void *operator new[](std::size_t bytes, const std::nothrow_t &) noexcept {
    return allocate(bytes);
}

void *operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t &) noexcept {
    return allocate(bytes, alignment);
}

void *operator new[](std::size_t bytes, std::align_val_t alignment,
                     const std::nothrow_t &) noexcept {
    return allocate(bytes, alignment);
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

void operator delete(void *block, std::align_val_t) noexcept {
    freeAligned(block);
}

void operator delete[](void *block, std::align_val_t) noexcept {
    freeAligned(block);
}

void operator delete(void *block, std::size_t, std::align_val_t) noexcept {
    freeAligned(block);
}

void operator delete[](void *block, std::size_t, std::align_val_t) noexcept {
    freeAligned(block);
}

void operator delete(void *block, const std::nothrow_t &) noexcept {
    std::free(block);
}

void operator delete[](void *block, const std::nothrow_t &) noexcept {
    std::free(block);
}

void operator delete(void *block, std::align_val_t, const std::nothrow_t &) noexcept {
    freeAligned(block);
}

void operator delete[](void *block, std::align_val_t, const std::nothrow_t &) noexcept {
    freeAligned(block);
}
