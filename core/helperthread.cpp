#include "core/helperthread.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/fatalerror.h"

namespace namer {

namespace {

struct FatalReport {
    int32_t code;
    GbkText message;
};

// The hand-over: a helper that finishes, or that reports a fatal error, says so under this lock
// and wakes every waiting thread.
std::mutex handOverLock;
std::condition_variable handOverChanged;
std::optional<FatalReport> handedOver;
std::vector<std::thread::id> helperThreads;

bool onHelperThread() {
    const std::lock_guard lock(handOverLock);
    return std::find(helperThreads.begin(), helperThreads.end(), std::this_thread::get_id()) !=
           helperThreads.end();
}

}  // namespace

HelperThread::HelperThread(std::function<void()> task) : work(std::move(task)) {
    try {
        // Held until the thread is listed, so that it cannot report before it counts as a helper.
        const std::lock_guard lock(handOverLock);
        thread = std::thread([this] { run(); });
        helperThreads.push_back(thread.get_id());
    } catch (const std::system_error &) {
        // No thread to be had: wait does the work itself.
    }
}

HelperThread::~HelperThread() {
    wait();
}

void HelperThread::run() {
    {
        // Waits for the list above.
        const std::lock_guard lock(handOverLock);
    }
    work();
    const std::lock_guard lock(handOverLock);
    finished = true;
    handOverChanged.notify_all();
}

void HelperThread::wait() {
    if (thread.joinable()) {
        awaitFinish();
        thread.join();
    } else if (work) {
        work();
    }
    work = nullptr;
}

void HelperThread::awaitFinish() {
    std::unique_lock lock(handOverLock);
    handOverChanged.wait(lock, [this] { return finished || handedOver; });
    if (handedOver) {
        const FatalReport report = *handedOver;
        lock.unlock();
        fatalError(report.code, report.message);
    }
    std::erase(helperThreads, thread.get_id());
}

void handOverFromHelperThread(int32_t code, const GbkText &message) {
    if (!onHelperThread())
        return;
    {
        const std::lock_guard lock(handOverLock);
        if (!handedOver)
            handedOver = FatalReport{code, message};
        handOverChanged.notify_all();
    }
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace namer
