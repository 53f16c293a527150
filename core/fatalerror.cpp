#include "core/fatalerror.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/helperthread.h"
#include "core/platform/textcodec.h"
#include "core/systemtexts.h"

namespace namer {

namespace {

std::atomic<FatalErrorHandler> installedHandler = nullptr;
std::atomic<std::thread::id> handlerThread;
// Set by the first report, which is to end the process.
std::atomic_flag ending = ATOMIC_FLAG_INIT;
// Set once the handler begins to show a report.
std::atomic<bool> showing = false;

bool onHandlerThread() {
    return handlerThread.load() == std::this_thread::get_id();
}

// Called before a report is built. Off the user-interface thread, a report that comes after
// another waits for ever, so that it cannot end the process while the first one's box is shown.
// The user-interface thread always goes on: a helper's report that came first waits for it.
void takeTurn() {
    if (ending.test_and_set() && !onHandlerThread()) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
}

[[noreturn]] void report(int32_t code, const GbkText &message) {
    const FatalErrorHandler handler = installedHandler;
    if (handler != nullptr && onHandlerThread()) {
        showing = true;
        handler(code, message);
        std::_Exit(-1);
    }
    const std::string text = utf8FromGbk(fatalErrorText(code, message));
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    if (handler != nullptr)
        handOverFromHelperThread(code, message);
    std::_Exit(-1);
}

GbkText intToText64(int64_t value) {
    return GbkText(std::to_string(value));
}

const GbkText &lineBreak() {
    static const GbkText crlf("\r\n");
    return crlf;
}

}  // namespace

FatalErrorHandler setFatalErrorHandler(FatalErrorHandler handler) {
    handlerThread = std::this_thread::get_id();
    return installedHandler.exchange(handler);
}

bool handlersStopped() {
    return showing;
}

void fatalError(int32_t code, const GbkText &message) {
    takeTurn();
    report(code, message);
}

GbkText fatalErrorText(int32_t code, const GbkText &message) {
    GbkText text = joinText(GbkText(texts::fatalHeading), lineBreak(), lineBreak());
    if (code != 0) {
        text = joinText(text, GbkText(texts::fatalCodeLabel), intToText(code));
        text = joinText(text, lineBreak(), lineBreak());
    }
    if (!message.empty()) {
        text = joinText(text, GbkText(texts::fatalMessageLabel), message);
        text = joinText(text, lineBreak());
    }
    return text;
}

void reportTypeMismatch() {
    fatalError(5, GbkText(texts::typeMismatch));
}

void reportOutOfMemory(int64_t bytes) {
    // The turn comes first: building the message takes memory, which a second thread that runs
    // out must not ask for.
    takeTurn();
    report(0, joinText(GbkText(texts::allocationFailedBefore), intToText64(bytes),
                       GbkText(texts::allocationFailedAfter)));
}

}  // namespace namer
