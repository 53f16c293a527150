#pragma once

#include <windows.h>

namespace namer::win32 {

// Starts window with the focus lines shown or hidden as the user's keyboard-cue setting says;
// hidden ones show once the keyboard moves the focus (the dialog keys see to that).
void initKeyboardCues(HWND window);

}  // namespace namer::win32
