#pragma once

// Makes fatalError, called on this thread, show its box (title "错误", stop icon, OK) before the
// process ends with status -1. Call it on the user-interface thread once the application object
// exists.
void installFatalErrorBox();
