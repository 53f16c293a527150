#pragma once

#include <windows.h>

namespace namer::win32 {

// Starts the platform's title-bar drag of the top-level window that holds surface: the window
// follows the pointer until the left button is released.
void startWindowDrag(HWND surface);

// Makes a press of the left button on control drag the window (for labels and group boxes).
void dragByPress(HWND control);

}  // namespace namer::win32
