#pragma once

#include <windows.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

// Reading another process's windows the way an accessibility client does. Messages whose
// arguments point at memory (SB_GETTEXTW, TTM_ENUMTOOLSW, DTM_GETSYSTEMTIME …) are not carried
// across processes, so their buffers are made inside the target process.
class RemoteBuffer {
public:
    RemoteBuffer(HANDLE process, std::size_t bytes);
    ~RemoteBuffer();
    RemoteBuffer(const RemoteBuffer &) = delete;
    RemoteBuffer &operator=(const RemoteBuffer &) = delete;

    LPARAM address() const { return reinterpret_cast<LPARAM>(address_); }
    LPARAM address(std::size_t offset) const { return address() + static_cast<LPARAM>(offset); }
    void write(const void *data, std::size_t bytes, std::size_t offset = 0) const;
    void read(void *data, std::size_t bytes, std::size_t offset = 0) const;

private:
    HANDLE process_;
    void *address_;
};

// The text of a window, as WM_GETTEXT gives it (the platform carries that one across).
std::wstring textOf(HWND window);
// The control with id anywhere under root; null when there is none.
HWND findControl(HWND root, int id);
// The first top-level window of process with the given class (and title, unless empty), and
// visible unless it need not be; waits for it at most timeout. Null when none came.
HWND waitForWindow(DWORD process, const wchar_t *windowClass, const std::wstring &title,
                   std::chrono::milliseconds timeout, bool mustBeVisible = true);
// Asks condition until it holds, at most for timeout; whether it held.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout);
// The control's place in its parent's client area.
RECT placeInParent(HWND control);
