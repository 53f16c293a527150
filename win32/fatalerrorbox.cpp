/*
 * Registers showFatalErrorBox as the fatal-error handler. That function converts the report built
 * by fatalErrorText from GBK to wide text and shows it in a task-modal stop box with no owner.
 */
#include "fatalerrorbox.h"

#include <windows.h>

#include "core/fatalerror.h"
#include "core/platform/widetext.h"

namespace namer::win32 {

namespace {

void showFatalErrorBox(int32_t code, const GbkText &message) {
    MessageBoxW(nullptr, platform::wideFromGbk(fatalErrorText(code, message)).c_str(), L"错误",
                MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace

void installFatalErrorBox() {
    setFatalErrorHandler(showFatalErrorBox);
}

}  // namespace namer::win32
