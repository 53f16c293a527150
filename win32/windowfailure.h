#pragma once

#include <windows.h>

namespace namer::win32 {

// A window or window class that the platform would not make ends the program through the fatal
// error report, with the platform's error code and its own words for it: without its window the
// program could only wait for ever in its message loop.
HWND madeOrFatal(HWND window);
void registeredOrFatal(ATOM windowClass);

}  // namespace namer::win32
