#pragma once

#include <thread>

namespace namer::win32 {

// Starts a thread of the reporting process that waits for the fatal error box, then writes on
// stderr what it shows ("text=…" with the text's line breaks as "/", then whether it has the stop
// icon, an owner, whether the window's handlers are stopped and whether the thread that called
// this shows the box) and closes it. Returns the thread's id.
std::thread::id closeFatalErrorBoxOnceShown();

}  // namespace namer::win32
