/*
 * Gives the picture box its own window class and turns group boxes into panels by subclassing
 * them. Both pass the messages their child controls send to a parent on to the top-level window
 * and start a window drag on a left-button press. The picture box keeps a PictureBoxContent
 * pointer, taken from its creation parameter, in its user data and paints the picture stretched
 * over its client area. A group box fills its background with the brush that the top-level window
 * returns for it.
 */
#include "panels.h"

#include <commctrl.h>

#include "controltable.h"
#include "pictures.h"
#include "windowdrag.h"
#include "windowfailure.h"

namespace namer::win32 {

namespace {

// These are the messages a child control sends its parent, some of which expect an answer, such as
// a brush, as the return value; that is why they are forwarded and not handled here.
bool isForChildren(UINT message) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            return true;
        default:
            return false;
    }
}

LRESULT forwardToMainWindow(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    // GA_ROOT climbs past any nesting, so a control in a group box inside the picture box still
    // reaches the top-level window, and SendMessageW hands its answer straight back.
    return SendMessageW(GetAncestor(panel, GA_ROOT), message, wParam, lParam);
}

void paintPicture(HWND box) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(box, &paint);
    RECT client;
    GetClientRect(box, &client);
    const auto *content =
        reinterpret_cast<const PictureBoxContent *>(GetWindowLongPtrW(box, GWLP_USERDATA));
    // With no content, or no decoded picture yet, the box is filled with the button face colour;
    // WM_ERASEBKGND erases nothing, so the client area is never left unpainted.
    if (content != nullptr && content->picture != nullptr)
        drawStretched(dc, content->picture, content->size, client);
    else
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    EndPaint(box, &paint);
}

LRESULT CALLBACK pictureBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (isForChildren(message))
        return forwardToMainWindow(box, message, wParam, lParam);
    switch (message) {
        case WM_NCCREATE:
            // WM_NCCREATE is the first message that carries the CREATESTRUCT, so every later
            // message, WM_PAINT included, finds the pointer already stored.
            SetWindowLongPtrW(box, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(
                                  reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams));
            return DefWindowProcW(box, message, wParam, lParam);
        case WM_ERASEBKGND:
            return TRUE;  // painted whole by WM_PAINT
        case WM_PAINT:
            paintPicture(box);
            return 0;
        case WM_LBUTTONDOWN:
            startWindowDrag(box);
            return 0;
        default:
            return DefWindowProcW(box, message, wParam, lParam);
    }
}

LRESULT CALLBACK groupBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR) {
    if (isForChildren(message))
        return forwardToMainWindow(box, message, wParam, lParam);
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(box, &client);
            // The group box asks the top-level window as though it were a static child of its own;
            // wParam is the DC being erased.
            const auto brush = reinterpret_cast<HBRUSH>(
                forwardToMainWindow(box, WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(box)));
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
            return TRUE;
        }
        case WM_LBUTTONDOWN:
            startWindowDrag(box);
            return 0;
        default:
            return DefSubclassProc(box, message, wParam, lParam);
    }
}

}  // namespace

void registerPictureBoxClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = pictureBoxProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = pictureBoxClass;
    registeredOrFatal(RegisterClassExW(&windowClass));
}

void makePanelGroupBox(HWND groupBox) {
    SetWindowSubclass(groupBox, groupBoxProcedure, 0, 0);
}

}  // namespace namer::win32
