#pragma once

namespace namer::win32 {

// Makes fatalError show its report in a task-modal box with the stop icon, on the calling thread,
// for reports made there or on a helper thread that it waits for. From the moment the report
// begins, the window's handlers no longer run (handlersStopped); once the box is closed the
// process ends with status -1.
void installFatalErrorBox();

}  // namespace namer::win32
