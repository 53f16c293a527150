/*
 * Helpers for tests that inspect windows of this or another process by enumeration and polling.
 * RemoteBuffer commits read-write memory in a target process, copies bytes in and out at an
 * offset, and frees it when destroyed. textOf reads a window's text by message. findControl and
 * waitForWindow walk child and top-level windows with callbacks that stop at the first match, and
 * waitUntil polls every 50 ms.
 */
#include "remotewindow.h"

#include <thread>

// The process handle is only borrowed and is not closed here; it must allow memory operations in
// that process.
RemoteBuffer::RemoteBuffer(HANDLE process, std::size_t bytes)
    : process_(process),
      address_(VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}

RemoteBuffer::~RemoteBuffer() {
    VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
}

void RemoteBuffer::write(const void *data, std::size_t bytes, std::size_t offset) const {
    // Offsets count bytes; the caller keeps offset plus bytes within the size given to the
    // constructor.
    WriteProcessMemory(process_, static_cast<char *>(address_) + offset, data, bytes, nullptr);
}

void RemoteBuffer::read(void *data, std::size_t bytes, std::size_t offset) const {
    ReadProcessMemory(process_, static_cast<char *>(address_) + offset, data, bytes, nullptr);
}

std::wstring textOf(HWND window) {
    const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    // One extra character holds the terminator WM_GETTEXT writes; the string is then cut to the
    // count it reports.
    std::wstring text(length + 1, L'\0');
    const auto got =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(got));
    return text;
}

namespace {

struct ControlSearch {
    int id;
    HWND found;
};

BOOL CALLBACK matchControl(HWND child, LPARAM search) {
    auto *wanted = reinterpret_cast<ControlSearch *>(search);
    // EnumChildWindows also visits grandchildren; returning FALSE at the first match stops the
    // walk.
    if (GetDlgCtrlID(child) != wanted->id)
        return TRUE;
    wanted->found = child;
    return FALSE;
}

struct WindowSearch {
    DWORD process;
    const wchar_t *windowClass;
    // Held by reference, which is enough since a search lasts one EnumWindows call.
    const std::wstring &title;
    bool mustBeVisible;
    HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM search) {
    auto *wanted = reinterpret_cast<WindowSearch *>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t windowClass[64] = {};
    GetClassNameW(window, windowClass, 64);
    // The cheap checks come first; textOf, which sends a message to the window, runs only for a
    // window that passed them.
    if (process != wanted->process || (wanted->mustBeVisible && !IsWindowVisible(window)) ||
        std::wstring(windowClass) != wanted->windowClass ||
        (!wanted->title.empty() && textOf(window) != wanted->title))
        return TRUE;
    wanted->found = window;
    return FALSE;
}

}  // namespace

HWND findControl(HWND root, int id) {
    ControlSearch search{id, nullptr};
    EnumChildWindows(root, matchControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        // The condition is asked again after each 50 ms sleep, and at least once even with a zero
        // timeout.
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

HWND waitForWindow(DWORD process, const wchar_t *windowClass, const std::wstring &title,
                   std::chrono::milliseconds timeout, bool mustBeVisible) {
    HWND found = nullptr;
    // waitUntil's result is not needed: found stays null when time ran out.
    waitUntil(
        [&] {
            WindowSearch search{process, windowClass, title, mustBeVisible, nullptr};
            EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
            found = search.found;
            return found != nullptr;
        },
        timeout);
    return found;
}

RECT placeInParent(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    // The two points are the rectangle's corners, mapped from screen coordinates to the parent's
    // client area.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT *>(&place), 2);
    return place;
}
