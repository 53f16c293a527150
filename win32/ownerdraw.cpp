/*
 * Paints the window's owner-drawn controls from their DRAWITEMSTRUCT. It draws a flat panel button
 * with a black frame, the close button as a platform push face with the close picture centred on
 * it, and the title as shadowed text over its own slice of the background. Offsets scale with dpi,
 * and captions are the control's current window text.
 */
#include "ownerdraw.h"

#include "borderline.h"
#include "controltext.h"
#include "dpiscale.h"

namespace namer::win32 {

namespace {

constexpr UINT oneCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// place is a copy because DrawTextW takes a writable rectangle.
void drawCaption(HDC dc, const std::wstring &caption, RECT place, COLORREF colour) {
    SetTextColor(dc, colour);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &place, oneCentredLine);
}

}  // namespace

void drawFlatButton(const DRAWITEMSTRUCT &item, const Look &look, UINT dpi) {
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, look.panelBrush.get());
    drawLineInside(dc, item.rcItem, lineWidth(dpi),
                   static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT place = item.rcItem;
    // A pressed button shifts its caption one line width right and down, so it looks pushed in.
    if (item.itemState & ODS_SELECTED)
        OffsetRect(&place, lineWidth(dpi), lineWidth(dpi));
    SelectedObject font(dc, look.controlFont.get());
    SetBkMode(dc, TRANSPARENT);
    drawCaption(dc, windowText(item.hwndItem), place, textColour);
}

void drawImageButton(const DRAWITEMSTRUCT &item, const Pictures &pictures, UINT dpi) {
    HDC dc = item.hDC;
    RECT face = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    const SIZE shown{scaled(Pictures::closeSize.cx, dpi), scaled(Pictures::closeSize.cy, dpi)};
    const int shift = pressed ? lineWidth(dpi) : 0;
    // Centred by integer division: a face from 10 to 40 and a 16-pixel picture give left = (50 -
    // 16) / 2 = 17, plus the press shift.
    const int left = (face.left + face.right - shown.cx) / 2 + shift;
    const int top = (face.top + face.bottom - shown.cy) / 2 + shift;
    drawStretched(dc, pictures.close.get(), Pictures::closeSize,
                  RECT{left, top, left + shown.cx, top + shown.cy});
    // Reached by the keyboard: the platform's focus line inside the face, unless the window hides
    // keyboard cues.
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -scaled(3, dpi), -scaled(3, dpi));
        DrawFocusRect(dc, &focus);
    }
}

void drawTitle(const DRAWITEMSTRUCT &item, const Look &look, const Pictures &pictures, UINT dpi) {
    HDC dc = item.hDC;
    // The part of the background picture behind the label, as the picture box shows it.
    const HWND box = GetParent(item.hwndItem);
    RECT boxClient;
    GetClientRect(box, &boxClient);
    POINT origin{0, 0};
    // The label's origin in the picture box's client coordinates; moving the box's client
    // rectangle by minus that origin puts the box in label coordinates, so the stretched picture
    // lines up with what the box shows around the label.
    MapWindowPoints(item.hwndItem, box, &origin, 1);
    OffsetRect(&boxClient, -origin.x, -origin.y);
    drawStretched(dc, pictures.background.get(), pictures.backgroundSize, boxClient);

    SelectedObject font(dc, look.titleFont.get());
    SetBkMode(dc, TRANSPARENT);
    const std::wstring caption = windowText(item.hwndItem);
    RECT shadow = item.rcItem;
    const int offset = scaled(design::titleShadowOffset, dpi);
    OffsetRect(&shadow, offset, offset);
    // The shadow is drawn first, so the title colour covers it where the two overlap.
    drawCaption(dc, caption, shadow, toColorRef(design::titleShadowColour));
    drawCaption(dc, caption, item.rcItem, toColorRef(design::titleColour));
}

}  // namespace namer::win32
