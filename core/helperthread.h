#pragma once

#include <functional>
#include <thread>

namespace namer {

// Work done beside the user-interface thread, begun when made: on a thread of its own, or, where
// the system gives no thread (too many threads, too little memory), on the calling thread once it
// waits for the work.
class HelperThread {
public:
    explicit HelperThread(std::function<void()> task);
    // Waits for the work, as wait does.
    ~HelperThread();
    HelperThread(const HelperThread &) = delete;
    HelperThread &operator=(const HelperThread &) = delete;

    // Returns once the work is done.
    void wait();

private:
    std::function<void()> work;
    std::thread thread;
};

}  // namespace namer
