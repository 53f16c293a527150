#include "core/helperthread.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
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

// Kept apart from the HelperThread, so that the thread's own view of it never moves.
struct HelperThread::State {
    explicit State(std::function<void()> task) : work(std::move(task)) {}

    // On the helper's thread: the work, then the word that it has finished.
    void run();
    // Until the helper has finished or some helper has handed over a report, which is then
    // reported on this thread.
    void awaitFinish();

    std::function<void()> work;
    bool finished = false;  // guarded by the hand-over's lock
    std::thread thread;
};

HelperThread::HelperThread(std::function<void()> task)
    : state(std::make_unique<State>(std::move(task))) {
    try {
        // Held until the thread is listed, so that it cannot report before it counts as a helper.
        const std::lock_guard lock(handOverLock);
        State *helper = state.get();
        helper->thread = std::thread([helper] { helper->run(); });
        helperThreads.push_back(helper->thread.get_id());
    } catch (const std::system_error &) {
        // No thread to be had: wait does the work itself.
    }
}

HelperThread::~HelperThread() {
    wait();
}

void HelperThread::State::run() {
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
    if (state->thread.joinable()) {
        state->awaitFinish();
        state->thread.join();
    } else if (state->work) {
        state->work();
    }
    state->work = nullptr;
}

void HelperThread::State::awaitFinish() {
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
