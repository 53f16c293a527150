#pragma once

#include <windows.h>

#include "core/windowdesign.h"

namespace namer::win32 {

// The window's design is in pixels at 96 dots per inch; a window on a denser screen multiplies
// every edge by dpi / 96. Edges, not sizes, are scaled, each rounded to the nearest device pixel
// in the main window's coordinates: controls whose edges meet in the design meet at every scale.

inline constexpr UINT designDpi = USER_DEFAULT_SCREEN_DPI;

// A length or coordinate of the design (not negative) at dpi, rounded to the nearest pixel.
constexpr int scaled(int designPixels, UINT dpi) {
    return (designPixels * static_cast<int>(dpi) + static_cast<int>(designDpi) / 2) /
           static_cast<int>(designDpi);
}

// The width of the design's one-pixel lines at dpi: a whole number of device pixels.
constexpr int lineWidth(UINT dpi) {
    return dpi < 2 * designDpi ? 1 : static_cast<int>(dpi / designDpi);
}

// A control's place in its parent's client area at dpi, from its design place in a parent whose
// client area starts at parentOrigin in the main window (design pixels).
RECT scaledPlace(const design::Rect &place, POINT parentOrigin, UINT dpi);

// Where the client area of the design's control named name starts in the main window, in design
// pixels; (0, 0) for the main window itself (an empty name).
POINT designOrigin(std::string_view name);

}  // namespace namer::win32
