#include "dpiscale.h"

namespace namer::win32 {

// Edges are scaled in main-window coordinates before the parent's scaled origin is subtracted, so
// rounding matches neighbours. At 144 dpi, with parent origin x 5 and left 3, scaled(8) = 12 minus
// scaled(5) = 8 gives 4; scaling 3 alone would give 5.
RECT scaledPlace(const design::Rect &place, POINT parentOrigin, UINT dpi) {
    const auto x = [&](int designX) { return scaled(parentOrigin.x + designX, dpi); };
    const auto y = [&](int designY) { return scaled(parentOrigin.y + designY, dpi); };
    const int originX = x(0);
    const int originY = y(0);
    return {x(place.left) - originX, y(place.top) - originY, x(place.right()) - originX,
            y(place.bottom()) - originY};
}

// Sums the top-left corners of the named control and each of its ancestors, stopping when
// findControl returns null.
POINT designOrigin(std::string_view name) {
    POINT origin{0, 0};
    for (const design::Control *control = design::findControl(name); control != nullptr;
         control = design::findControl(control->parent)) {
        origin.x += control->place.left;
        origin.y += control->place.top;
    }
    return origin;
}

}  // namespace namer::win32
