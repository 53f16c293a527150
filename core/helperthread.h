#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/gbktext.h"

namespace namer {

// Work done beside the user-interface thread, begun when made: on a thread of its own, or, where
// the system gives no thread (too many threads, too little memory), on the calling thread once it
// waits for the work. A fatal error reported on the helper's thread is handed to the
// user-interface thread, which shows it while it waits (see setFatalErrorHandler).
class HelperThread {
public:
    explicit HelperThread(std::function<void()> task);
    // Waits for the work, as wait does.
    ~HelperThread();
    HelperThread(const HelperThread &) = delete;
    HelperThread &operator=(const HelperThread &) = delete;

    // Returns once the work is done. A fatal error that this helper, or any other, hands over
    // meanwhile is reported on the calling thread instead, which ends the process.
    void wait();

private:
    struct State;
    std::unique_ptr<State> state;
};

// For fatalError off the user-interface thread: on a helper's thread, leaves the report for the
// thread that waits for the helper and waits for the process to end. On any other thread it
// returns at once: nothing there waits for that thread, so nothing would show the report.
void handOverFromHelperThread(int32_t code, const GbkText &message);

}  // namespace namer
