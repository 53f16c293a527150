#pragma once

#include <cstddef>
#include <string_view>

namespace namer {

// The byte order of a decoded pixel: red-green-blue, or blue-green-red as Windows keeps it.
enum class PixelOrder { rgb, bgr };

// A side of width or height pixels decoded at eighths / 8: libjpeg rounds it up.
int decodedSide(int side, int eighths);

// Decodes a JPEG held in memory with libjpeg into rows of three-byte pixels at eighths / 8 of
// its size (1 to 8; libjpeg scales while decoding), stride bytes apart, into pixels, which holds
// decodedSide(height) such rows. False for anything but a complete, undamaged JPEG of exactly
// width x height: truncated or corrupt data (which libjpeg would only warn about and pad with
// grey) counts as damage. Never ends the program. The linking program provides libjpeg.
bool decodeJpegRows(std::string_view bytes, int width, int height, int eighths, PixelOrder order,
                    unsigned char *pixels, std::ptrdiff_t stride);

}  // namespace namer
