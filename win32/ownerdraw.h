#pragma once

#include <windows.h>

#include "look.h"
#include "pictures.h"

namespace namer::win32 {

// Each draws its control for a window at dpi; the design's pixels are scaled by dpi / 96.

// The flat start button 超级按钮1: panel colour with a black line around it and a black caption
// in every state, moved a pixel down and right while pressed; no focus line.
void drawFlatButton(const DRAWITEMSTRUCT &item, const Look &look, UINT dpi);

// The close button 按钮2: a platform push button with the close image centred on its face, and
// the focus line while it has the keyboard focus and the window shows keyboard cues.
void drawImageButton(const DRAWITEMSTRUCT &item, const Pictures &pictures, UINT dpi);

// The title 透明标签2 over the background picture: its caption in black 2 pixels right and down,
// then in white at its place, centred on one line.
void drawTitle(const DRAWITEMSTRUCT &item, const Look &look, const Pictures &pictures, UINT dpi);

}  // namespace namer::win32
