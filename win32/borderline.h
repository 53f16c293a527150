#pragma once

#include <windows.h>

namespace namer::win32 {

// The design's one-pixel lines around the picture box and the result labels are the platform's
// window border (WS_BORDER), one device pixel at every scale. From 200 % on, the rest of the
// line's width (lineWidth) is drawn just inside it, in the border's colour, after the control
// has painted itself. dpi is the window's scale, read at every paint; it must outlive control.
void widenBorderLine(HWND control, const UINT &dpi);

// Fills a line width device pixels wide just inside place with brush.
void drawLineInside(HDC dc, const RECT &place, int width, HBRUSH brush);

}  // namespace namer::win32
