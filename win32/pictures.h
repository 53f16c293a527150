#pragma once

#include <windows.h>

#include <string_view>

#include "gdiobject.h"

namespace namer::win32 {

// A top-down 24-bit bitmap decoded from a JPEG (JFIF) of exactly width × height pixels; none
// when the bytes are not such a picture or are damaged.
GdiObject<HBITMAP> decodeJpeg(std::string_view bytes, int width, int height);

// The window's two pictures, as compiled in.
struct Pictures {
    Pictures();

    static constexpr SIZE backgroundSize{999, 643};
    static constexpr SIZE closeSize{23, 23};
    GdiObject<HBITMAP> background;
    GdiObject<HBITMAP> close;
};

// Draws picture of the given size stretched to the rectangle target of dc, smoothly.
void drawStretched(HDC dc, HBITMAP picture, SIZE size, const RECT &target);

}  // namespace namer::win32
