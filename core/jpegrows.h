#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace namer {

// The byte order of a decoded pixel: red-green-blue, blue-green-red as Windows keeps it, or
// four bytes blue-green-red-opaque, which a little-endian 32-bit RGB image (Qt's, and a 32-bit
// Windows bitmap) takes as it is, with no conversion.
enum class PixelOrder { rgb, bgr, bgra };

struct JpegSize {
    int width;
    int height;
};

// A side of width or height pixels decoded at eighths / 8: libjpeg rounds it up.
int decodedSide(int side, int eighths);

// The least eighths (1 to 8) at which a picture of size covers placeWidth x placeHeight in both
// directions; 8 when none does.
int coveringEighths(JpegSize size, int placeWidth, int placeHeight);

// The size a JPEG's header gives; nothing when there is no readable header.
std::optional<JpegSize> readJpegSize(std::string_view bytes);

// Decodes a JPEG held in memory with libjpeg into rows of pixels in order at eighths / 8 of its
// size (1 to 8; libjpeg scales while decoding), stride bytes apart, into pixels, which holds
// decodedSide(height) such rows. False for anything but a complete, undamaged JPEG of exactly
// width x height: truncated or corrupt data (which libjpeg would only warn about and pad with
// grey) counts as damage. Never ends the program. The linking program provides libjpeg.
bool decodeJpegRows(std::string_view bytes, int width, int height, int eighths, PixelOrder order,
                    unsigned char *pixels, std::ptrdiff_t stride);

}  // namespace namer
