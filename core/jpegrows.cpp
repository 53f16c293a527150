#include "core/jpegrows.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace namer {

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
    if (level < 0) {
        returnToDecoder(info);
    }
}

void discardMessage(j_common_ptr) {}

// Sets libjpeg up to read bytes, with errors handed back through errors' jump.
void startReading(jpeg_decompress_struct &info, ErrorManager &errors, std::string_view bytes) {
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = returnToDecoder;
    errors.manager.emit_message = stopOnWarning;
    errors.manager.output_message = discardMessage;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
}

J_COLOR_SPACE colourSpaceOf(PixelOrder order) {
    switch (order) {
        case PixelOrder::rgb:
            return JCS_RGB;
        case PixelOrder::bgr:
            return JCS_EXT_BGR;
        case PixelOrder::bgra:
            // Rather than BGRX, whose fourth byte libjpeg-turbo leaves undefined.
            return JCS_EXT_BGRA;
    }
    return JCS_RGB;
}

}  // namespace

int decodedSide(int side, int eighths) {
    return (side * eighths + 7) / 8;
}

int coveringEighths(JpegSize size, int placeWidth, int placeHeight) {
    for (int eighths = 1; eighths < 8; ++eighths) {
        if (decodedSide(size.width, eighths) >= placeWidth &&
            decodedSide(size.height, eighths) >= placeHeight)
            return eighths;
    }
    return 8;
}

// In both: only C calls and trivially destructible locals, since libjpeg may jump out and longjmp
// skips destructors; the caller's bitmap lives outside the jump's reach.
std::optional<JpegSize> readJpegSize(std::string_view bytes) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    startReading(info, errors, bytes);
    jpeg_read_header(&info, TRUE);
    const JpegSize size{static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    jpeg_destroy_decompress(&info);
    return size;
}

bool decodeJpegRows(std::string_view bytes, int width, int height, int eighths, PixelOrder order,
                    unsigned char *pixels, std::ptrdiff_t stride) {
    if (width <= 0 || height <= 0 || eighths < 1 || eighths > 8) {
        return false;
    }
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    startReading(info, errors, bytes);
    jpeg_read_header(&info, TRUE);
    // Checked before decoding, so a damaged header cannot make libjpeg allocate a huge image.
    if (info.image_width != static_cast<JDIMENSION>(width) ||
        info.image_height != static_cast<JDIMENSION>(height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = colourSpaceOf(order);
    info.scale_num = static_cast<unsigned int>(eighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    // The rows are as wide and as many as the bitmap made for them.
    if (info.output_width != static_cast<JDIMENSION>(decodedSide(width, eighths)) ||
        info.output_height != static_cast<JDIMENSION>(decodedSide(height, eighths))) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Reads on to the end marker, so that a file cut after its last row is noticed too.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace namer
