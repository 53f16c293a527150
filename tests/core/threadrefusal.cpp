/*
 * Keeps one atomic flag, which ThreadRefusal sets for its lifetime and threadsRefused reads from
 * whatever thread calls pthread_create.
 */
#include "tests/core/threadrefusal.h"

#include <atomic>

namespace {

std::atomic<bool> refusing = false;

}  // namespace

ThreadRefusal::ThreadRefusal() {
    refusing = true;
}

ThreadRefusal::~ThreadRefusal() {
    refusing = false;
}

bool threadsRefused() {
    return refusing;
}
