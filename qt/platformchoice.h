#pragma once

// In a Wayland session that offers XWayland, runs the window through XWayland: a Wayland client
// cannot place its own windows, and this one centres itself and its message boxes over it. A
// platform the user chose (QT_QPA_PLATFORM) is left alone. Call it before the application
// object exists.
void preferXWayland();
