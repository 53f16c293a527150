#include "pictures.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include "data/picturedata.h"

namespace namer::win32 {

namespace {

// libjpeg is handed the address of the first member and gives it back to the callbacks.
struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg's own error handler would end the program.
[[noreturn]] void returnToDecoder(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Level -1 is a warning about corrupt or missing data, which libjpeg would decode as grey.
void stopOnWarning(j_common_ptr info, int level) {
    if (level < 0)
        returnToDecoder(info);
}

void discardMessage(j_common_ptr) {}

// The part that libjpeg may jump out of: only C calls and trivially destructible locals, since
// longjmp skips destructors. Fills height rows of width pixels in Windows' blue-green-red order,
// stride bytes apart.
bool decodeBgr(const unsigned char *data, unsigned long size, int width, int height,
               unsigned char *pixels, std::ptrdiff_t stride) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = returnToDecoder;
    errors.manager.emit_message = stopOnWarning;
    errors.manager.output_message = discardMessage;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // Checked before decoding, so a damaged header cannot make libjpeg allocate a huge image.
    if (info.image_width != static_cast<JDIMENSION>(width) ||
        info.image_height != static_cast<JDIMENSION>(height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Reads on to the end marker, so that a file cut after its last row is noticed too.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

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
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    if (!decodeBgr(data, static_cast<unsigned long>(bytes.size()), width, height,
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
