#include "bench/startup/coverjpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace floors {

namespace {

// libjpeg is handed the address of the first member and gives it back to the callbacks.
struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void returnToDecoder(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Level -1 is a warning about corrupt or missing data, which libjpeg would decode as grey.
void stopOnWarning(j_common_ptr info, int level) {
    if (level < 0)
        returnToDecoder(info);
}

void discardMessage(j_common_ptr) {}

// Reads the header and sets the least scale that covers width x height; computes the output
// size for it.
void chooseCoveringScale(jpeg_decompress_struct &info, int width, int height) {
    jpeg_read_header(&info, TRUE);
    info.scale_denom = 8;
    for (unsigned int eighths = 1; eighths <= 8; ++eighths) {
        info.scale_num = eighths;
        jpeg_calc_output_dimensions(&info);
        if (info.output_width >= static_cast<JDIMENSION>(width) &&
            info.output_height >= static_cast<JDIMENSION>(height))
            return;
    }
}

void readFrom(jpeg_decompress_struct &info, ErrorManager &errors, std::string_view jpeg) {
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = returnToDecoder;
    errors.manager.emit_message = stopOnWarning;
    errors.manager.output_message = discardMessage;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.data()),
                 static_cast<unsigned long>(jpeg.size()));
}

}  // namespace

// Only C calls and trivially destructible locals in both, since libjpeg may jump out.
std::optional<PixelSize> coveringSize(std::string_view jpeg, int width, int height) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    readFrom(info, errors, jpeg);
    chooseCoveringScale(info, width, height);
    const PixelSize size{static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
    jpeg_destroy_decompress(&info);
    return size;
}

bool decodeCovering(std::string_view jpeg, int width, int height, unsigned char *pixels,
                    std::ptrdiff_t stride) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    readFrom(info, errors, jpeg);
    chooseCoveringScale(info, width, height);
    // After the header, which sets the colour space that the file implies.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + static_cast<std::ptrdiff_t>(info.output_scanline) * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace floors
