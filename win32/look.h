#pragma once

#include <windows.h>

#include "core/windowdesign.h"
#include "gdiobject.h"

namespace namer::win32 {

constexpr COLORREF toColorRef(design::Rgb colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

// The golden yellow of the background picture, behind every panel control.
constexpr COLORREF panelColour = toColorRef(design::panelColour);
constexpr COLORREF textColour = toColorRef(design::textColour);

// The GDI objects the window's controls are drawn with at a scale of dpi, owned by the window.
struct Look {
    explicit Look(UINT dpi);

    GdiObject<HBRUSH> panelBrush;
    // The platform's user-interface font (the message font) for a window at dpi.
    GdiObject<HFONT> controlFont;
    // The title's face, bold, 40 pixels at 96 dots per inch, GB2312; another Chinese face where
    // it is missing.
    GdiObject<HFONT> titleFont;
};

}  // namespace namer::win32
