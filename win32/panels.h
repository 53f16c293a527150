#pragma once

#include <windows.h>

namespace namer::win32 {

// The picture box and the group boxes hold controls of their own. They hand their controls'
// notifications, colour requests and drawing requests on to the main window, which answers
// them all; a press of the left button on them drags the window.

// Registers the picture box 图片框1's class. A picture box is created with a pointer to a
// PictureBoxContent as its creation parameter, which must outlive it.
void registerPictureBoxClass(HINSTANCE instance);

struct PictureBoxContent {
    HBITMAP picture;
    SIZE size;
};

// Makes a group box hand its controls' messages on and fill its background with the panel
// brush that the main window gives for it.
void makePanelGroupBox(HWND groupBox);

}  // namespace namer::win32
