#include "messagebox.h"

#include <windows.h>

#include <atomic>

#include "core/fatalerror.h"
#include "core/platform/widetext.h"

namespace namer::win32 {

namespace {

std::atomic<bool> reporting = false;

void showFatalErrorBox(int32_t code, const GbkText &message) {
    reporting = true;
    MessageBoxW(nullptr, platform::wideFromGbk(fatalErrorText(code, message)).c_str(), L"错误",
                MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace

int showMessage(const std::wstring &text, const std::wstring &title) {
    return MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_TASKMODAL);
}

void installFatalErrorBox() {
    setFatalErrorHandler(showFatalErrorBox);
}

bool handlersStopped() {
    return reporting;
}

}  // namespace namer::win32
