/*
 * Lets a press on a child control move its top-level window by turning a left-button press into a
 * title-bar press.
 */
#include "windowdrag.h"

#include <commctrl.h>

namespace namer::win32 {

namespace {

LRESULT CALLBACK dragOnPress(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    if (message == WM_LBUTTONDOWN) {
        startWindowDrag(control);
        // Returning 0 keeps the control's own press handling from running.
        return 0;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void startWindowDrag(HWND surface) {
    ReleaseCapture();
    SendMessageW(GetAncestor(surface, GA_ROOT), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void dragByPress(HWND control) {
    SetWindowSubclass(control, dragOnPress, 0, 0);
}

}  // namespace namer::win32
