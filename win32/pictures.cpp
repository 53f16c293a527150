/*
 * Decodes the compiled-in JPEG pictures into 32-bit top-down DIB sections and draws them
 * stretched. The close image is decoded at full size when Pictures is built. The background is
 * decoded again through decodeBackgroundFor whenever the size it is shown at changes, at the
 * smallest scale that still covers that size.
 */
#include "pictures.h"

#include <cstddef>

#include "core/jpegrows.h"
#include "data/picturedata.h"

namespace namer::win32 {

GdiObject<HBITMAP> decodeJpeg(std::string_view bytes, int width, int height, int eighths) {
    // Anything out of range gives an empty bitmap rather than a decoding attempt.
    if (width <= 0 || height <= 0 || eighths < 1 || eighths > 8)
        return nullptr;
    const int decodedWidth = decodedSide(width, eighths);
    const int decodedHeight = decodedSide(height, eighths);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = decodedWidth;
    format.bmiHeader.biHeight = -decodedHeight;  // top-down, as libjpeg writes the rows
    format.bmiHeader.biPlanes = 1;
    // Four bytes a pixel in the order the bitmap keeps them, so that drawing converts nothing.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    // The bitmap lives out here, so no C++ object is ever inside the jump's reach.
    GdiObject<HBITMAP> bitmap(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return nullptr;
    // Rows are decodedWidth × 4 bytes apart, because 32-bit rows need no padding; 250 pixels make
    // 1000 bytes. The width is widened to ptrdiff_t before the multiplication.
    if (!decodeJpegRows(bytes, width, height, eighths, PixelOrder::bgra,
                        static_cast<unsigned char *>(bits), std::ptrdiff_t{decodedWidth} * 4))
        return nullptr;
    return bitmap;
}

// The close picture is decoded at full size, because eighths defaults to 8.
Pictures::Pictures() : close(decodeJpeg(embedded::closeJpeg, closeSize.cx, closeSize.cy)) {}

void Pictures::decodeBackgroundFor(SIZE shownAt) {
    const JpegSize full{fullBackgroundSize.cx, fullBackgroundSize.cy};
    const int eighths = coveringEighths(full, shownAt.cx, shownAt.cy);
    background = decodeJpeg(embedded::backgroundJpeg, full.width, full.height, eighths);
    // After a failed decode the size is zeroed too, so the size never describes a picture that is
    // not there.
    backgroundSize = background
                         ? SIZE{decodedSide(full.width, eighths), decodedSide(full.height, eighths)}
                         : SIZE{};
}

void drawStretched(HDC dc, HBITMAP picture, SIZE size, const RECT &target) {
    if (picture == nullptr)
        return;
    MemoryDc source(dc);
    SelectedObject selected(source.get(), picture);
    SetStretchBltMode(dc, HALFTONE);
    // HALFTONE stretching requires the brush origin to be reset after the mode is set.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
               source.get(), 0, 0, size.cx, size.cy, SRCCOPY);
}

}  // namespace namer::win32
