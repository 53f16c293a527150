#pragma once

#include <string>

namespace namer::win32 {

// A task-modal message box without owner, with an OK button and no icon; returns the button
// pressed once the user has closed it. Timers go on meanwhile.
int showMessage(const std::wstring &text, const std::wstring &title);

// Makes fatalError show its report in a task-modal box with the stop icon, on the calling thread,
// for reports made there or on a helper thread that it waits for. From the moment the report
// begins, the window's handlers no longer run (handlersStopped); once the box is closed the
// process ends with status -1.
void installFatalErrorBox();
bool handlersStopped();

}  // namespace namer::win32
