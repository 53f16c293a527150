#pragma once

#include <windows.h>

#include <string_view>

#include "gdiobject.h"

namespace namer::win32 {

// A top-down 32-bit bitmap decoded from a JPEG (JFIF) of exactly width × height pixels at
// eighths / 8 of its size (1 to 8); none when the bytes are not such a picture or are damaged.
GdiObject<HBITMAP> decodeJpeg(std::string_view bytes, int width, int height, int eighths = 8);

// The window's two pictures, as compiled in. The background is decoded once the size it is shown
// at is known.
struct Pictures {
    Pictures();

    // Decodes the background anew at the least of libjpeg's scales (n / 8) that covers shownAt,
    // which is quicker and smaller than the full size.
    void decodeBackgroundFor(SIZE shownAt);

    static constexpr SIZE fullBackgroundSize{999, 643};
    static constexpr SIZE closeSize{23, 23};
    GdiObject<HBITMAP> background;
    SIZE backgroundSize{};
    GdiObject<HBITMAP> close;
};

// Draws picture of the given size stretched to the rectangle target of dc, smoothly.
void drawStretched(HDC dc, HBITMAP picture, SIZE size, const RECT &target);

}  // namespace namer::win32
