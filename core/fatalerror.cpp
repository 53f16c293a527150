#include "fatalerror.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "systemtexts.h"
#include "textcodec.h"

namespace namer {

namespace {

std::atomic<FatalErrorHandler> installedHandler = nullptr;
std::atomic<std::thread::id> handlerThread;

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

void fatalError(int32_t code, const GbkText &message) {
    const FatalErrorHandler handler = installedHandler;
    if (handler != nullptr && handlerThread.load() == std::this_thread::get_id()) {
        handler(code, message);
    } else {
        const std::string text = utf8FromGbk(fatalErrorText(code, message));
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
    }
    std::_Exit(-1);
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
    fatalError(0, joinText(GbkText(texts::allocationFailedBefore), intToText64(bytes),
                           GbkText(texts::allocationFailedAfter)));
}

}  // namespace namer
