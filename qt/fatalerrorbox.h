#pragma once

// Makes fatalError, called on this thread or on a helper thread that this thread waits for, show
// its box here (title "错误", stop icon, OK) before the process ends with status -1. Call it on the
// user-interface thread once the application object exists, before any helper thread begins.
void installFatalErrorBox();
