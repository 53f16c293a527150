/*
 * Turns a failed window or window-class creation into a fatal error report that carries the
 * platform's last error code and its system text, converted to GBK.
 */
#include "windowfailure.h"

#include <cstdint>
#include <string>

#include "core/fatalerror.h"
#include "core/platform/widetext.h"

namespace namer::win32 {

namespace {

[[noreturn]] void reportLastError() {
    // Read first, before another call can overwrite the thread's last error.
    const DWORD error = GetLastError();
    wchar_t *described = nullptr;
    FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&described), 0, nullptr);
    std::wstring message = described != nullptr ? described : L"";
    LocalFree(described);
    // System messages end in a line break, which is trimmed here.
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n'))
        message.pop_back();
    fatalError(static_cast<int32_t>(error), platform::gbkFromWide(message));
}

}  // namespace

HWND madeOrFatal(HWND window) {
    if (window == nullptr)
        reportLastError();
    return window;
}

void registeredOrFatal(ATOM windowClass) {
    // A class this program registered before serves as well.
    if (windowClass == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        reportLastError();
}

}  // namespace namer::win32
