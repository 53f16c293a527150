#include "borderline.h"

#include <commctrl.h>

#include "dpiscale.h"

namespace namer::win32 {

namespace {

void drawInnerLine(HWND control, int width) {
    RECT client{};
    GetClientRect(control, &client);
    const HDC dc = GetDC(control);
    const HBRUSH colour = GetSysColorBrush(COLOR_WINDOWFRAME);
    const RECT lines[] = {
        {client.left, client.top, client.right, client.top + width},
        {client.left, client.bottom - width, client.right, client.bottom},
        {client.left, client.top, client.left + width, client.bottom},
        {client.right - width, client.top, client.right, client.bottom},
    };
    for (const RECT &line : lines)
        FillRect(dc, &line, colour);
    ReleaseDC(control, dc);
}

LRESULT CALLBACK widenedProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR dpi) {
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

void widenBorderLine(HWND control, const UINT &dpi) {
    SetWindowSubclass(control, widenedProcedure, 0, reinterpret_cast<DWORD_PTR>(&dpi));
}

}  // namespace namer::win32
