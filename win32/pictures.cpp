#include "pictures.h"

#include "core/jpegrows.h"
#include "data/picturedata.h"

namespace namer::win32 {

GdiObject<HBITMAP> decodeJpeg(std::string_view bytes, int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top-down, as libjpeg writes the rows
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    // The bitmap lives out here, so no C++ object is ever inside the jump's reach.
    GdiObject<HBITMAP> bitmap(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return nullptr;
    // Rows of a device-independent bitmap start at 4-byte boundaries.
    const std::ptrdiff_t stride = (static_cast<std::ptrdiff_t>(width) * 3 + 3) & ~3;
    if (!decodeJpegRows(bytes, width, height, 8, PixelOrder::bgr,
                        static_cast<unsigned char *>(bits), stride))
        return nullptr;
    return bitmap;
}

Pictures::Pictures()
    : background(decodeJpeg(embedded::backgroundJpeg, backgroundSize.cx, backgroundSize.cy)),
      close(decodeJpeg(embedded::closeJpeg, closeSize.cx, closeSize.cy)) {}

void drawStretched(HDC dc, HBITMAP picture, SIZE size, const RECT &target) {
    if (picture == nullptr)
        return;
    MemoryDc source(dc);
    SelectedObject selected(source.get(), picture);
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
               source.get(), 0, 0, size.cx, size.cy, SRCCOPY);
}

}  // namespace namer::win32
