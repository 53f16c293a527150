#include "core/helperthread.h"

#include <system_error>
#include <utility>

namespace namer {

HelperThread::HelperThread(std::function<void()> task) : work(std::move(task)) {
    try {
        thread = std::thread([this] { work(); });
    } catch (const std::system_error &) {
        // No thread to be had: wait does the work itself.
    }
}

HelperThread::~HelperThread() {
    wait();
}

void HelperThread::wait() {
    if (thread.joinable()) {
        thread.join();
    } else if (work) {
        work();
    }
    work = nullptr;
}

}  // namespace namer
