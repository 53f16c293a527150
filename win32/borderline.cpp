/*
 * Thickens a control's one-pixel window border at high scales by subclassing the control. After
 * the control's own painting, the remaining line width is filled just inside the client area in
 * the window-frame colour. The dpi reference is kept as the subclass data and read at every paint,
 * so the line follows scale changes.
 */
#include "borderline.h"

#include <commctrl.h>

#include "dpiscale.h"

namespace namer::win32 {

namespace {

void drawInnerLine(HWND control, int width) {
    RECT client{};
    GetClientRect(control, &client);
    const HDC dc = GetDC(control);
    drawLineInside(dc, client, width, GetSysColorBrush(COLOR_WINDOWFRAME));
    ReleaseDC(control, dc);
}

LRESULT CALLBACK widenedProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR dpi) {
    // The default painting runs first, so the extra line lies over what the control drew. At 192
    // dpi lineWidth is 2, leaving 1 pixel to draw; at 288 dpi it is 3, leaving 2.
    const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
    if (message == WM_PAINT) {
        // The platform's border is the line's first pixel.
        const int rest = lineWidth(*reinterpret_cast<const UINT *>(dpi)) - 1;
        if (rest > 0)
            drawInnerLine(control, rest);
    }
    return result;
}

}  // namespace

void drawLineInside(HDC dc, const RECT &place, int width, HBRUSH brush) {
    // Four strips: top, bottom, left and right. They overlap at the corners.
    const RECT lines[] = {
        {place.left, place.top, place.right, place.top + width},
        {place.left, place.bottom - width, place.right, place.bottom},
        {place.left, place.top, place.left + width, place.bottom},
        {place.right - width, place.top, place.right, place.bottom},
    };
    for (const RECT &line : lines)
        FillRect(dc, &line, brush);
}

void widenBorderLine(HWND control, const UINT &dpi) {
    SetWindowSubclass(control, widenedProcedure, 0, reinterpret_cast<DWORD_PTR>(&dpi));
}

}  // namespace namer::win32
