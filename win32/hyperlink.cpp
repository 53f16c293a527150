/*
 * Turns a static control into a hyperlink by subclassing it. The subclass procedure finds the
 * Hyperlink through its reference data, tracks hovering with the mouse capture, and opens the
 * target on a left press. Hover and visited state only decide textColour; each change invalidates
 * the control, so the parent's colour handler is asked again.
 */
#include "hyperlink.h"

#include <windowsx.h>

#include <commctrl.h>

#include <utility>

#include "linkopener.h"
#include "look.h"

namespace namer::win32 {

namespace {

constexpr COLORREF linkColour = toColorRef(design::hyperlinkColour);
constexpr COLORREF hoverColour = toColorRef(design::hyperlinkHoverColour);
constexpr COLORREF visitedColour = toColorRef(design::hyperlinkVisitedColour);

// Takes client coordinates, as the mouse messages give them; while the capture is held the point
// may lie outside the control, even at negative values.
bool inside(HWND control, POINT position) {
    RECT area{};
    GetClientRect(control, &area);
    return PtInRect(&area, position) != 0;
}

}  // namespace

Hyperlink::Hyperlink(HWND control, std::wstring target)
    : control_(control), target_(std::move(target)) {
    // The this pointer is the subclass's reference data, so the Hyperlink must outlive the
    // subclass; the destructor removes it with the same procedure and id 0.
    SetWindowSubclass(control_, procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

Hyperlink::~Hyperlink() {
    RemoveWindowSubclass(control_, procedure, 0);
}

COLORREF Hyperlink::textColour() const {
    return hovered_ ? hoverColour : (visited_ ? visitedColour : linkColour);
}

LRESULT CALLBACK Hyperlink::procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
    auto *link = reinterpret_cast<Hyperlink *>(self);
    const POINT position{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        case WM_MOUSEMOVE:
            link->onMouseMove(position);
            return 0;
        case WM_LBUTTONDOWN:
            link->onPress(position);
            return 0;
        case WM_CAPTURECHANGED:
            // lParam is the window that gains the capture; when another window takes it, moves no
            // longer arrive here, so the hover ends now.
            if (reinterpret_cast<HWND>(lParam) != control)
                link->setHovered(false);
            return 0;
        default:
            return DefSubclassProc(control, message, wParam, lParam);
    }
}

void Hyperlink::onMouseMove(POINT position) {
    // The capture brings every move here, so leaving the rectangle ends the hover.
    setHovered(inside(control_, position));
}

void Hyperlink::onPress(POINT position) {
    // A press outside reaches the link only through its capture: it is not a press on the link.
    if (!inside(control_, position)) {
        setHovered(false);
        return;
    }
    // Visited follows the last attempt, so a failed open clears it again.
    visited_ = openLink(target_);
    InvalidateRect(control_, nullptr, TRUE);
}

void Hyperlink::setHovered(bool on) {
    if (on == hovered_)
        return;
    hovered_ = on;
    // Taking the capture on entry is what brings the move that leaves the rectangle to this
    // control.
    if (on)
        SetCapture(control_);
    else if (GetCapture() == control_)
        ReleaseCapture();
    InvalidateRect(control_, nullptr, TRUE);
}

}  // namespace namer::win32
