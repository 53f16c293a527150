/*
 * Watches the fatal error box from a detached thread of the same process.
 * closeFatalErrorBoxOnceShown starts that thread with its caller's Win32 thread id. The thread
 * waits up to 20 seconds for a dialog-class window titled as the box, writes one line on stderr
 * describing it, and presses OK. Death tests match that line, so its wording and order must stay
 * fixed, and the probe must be started before the report is raised.
 */
#include "fatalerrorboxprobe.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "core/fatalerror.h"
#include "core/platform/widetext.h"
#include "remotewindow.h"

namespace namer::win32 {

namespace {

using namespace std::chrono_literals;

void describeAndCloseTheBox(DWORD reportingThread) {
    const HWND box = waitForWindow(GetCurrentProcessId(), L"#32770", L"错误", 20s);
    // Without a box the line says so, which fails the death test's pattern, and nothing is closed.
    if (box == nullptr) {
        std::fputs("no box\n", stderr);
        return;
    }
    std::wstring text;
    bool stopIcon = false;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[16] = {};
        GetClassNameW(child, kind, 16);
        if (std::wstring(kind) == L"Static")  // the text, and the icon, which has none
            text += textOf(child);
        // The stop icon is recognised by comparing the handle each child holds with the shared
        // system icon for IDI_HAND.
        stopIcon = stopIcon || (SendMessageW(child, STM_GETICON, 0, 0) ==
                                reinterpret_cast<LRESULT>(LoadIconW(nullptr, IDI_HAND)));
    }
    // Each CRLF becomes one slash, so a blank line shows as two; every search starts again from
    // the front.
    for (std::size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n"))
        text.replace(at, 2, L"/");
    std::fprintf(stderr,
                 "text=%s, stop icon %d, owner %d, handlers stopped %d, shown by the "
                 "reporting thread %d\n",
                 platform::utf8FromWide(text).c_str(), stopIcon,
                 GetWindow(box, GW_OWNER) != nullptr, handlersStopped(),
                 GetWindowThreadProcessId(box, nullptr) == reportingThread);
    // Posting instead of sending keeps this thread from waiting on the box's thread.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace

// The returned id is the std::thread's own; the Win32 id handed to the probe is its caller's.
std::thread::id closeFatalErrorBoxOnceShown() {
    std::thread probe(describeAndCloseTheBox, GetCurrentThreadId());
    const std::thread::id id = probe.get_id();
    probe.detach();
    return id;
}

}  // namespace namer::win32
