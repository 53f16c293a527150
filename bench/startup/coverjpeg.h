#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The floors' JPEG decoding: the least work that gives a picture fit to be stretched over an area
// of a given size. libjpeg-turbo scales while decoding, at n / 8, and writes four-byte pixels in
// the order blue, green, red, opaque alpha, which both a 32-bit RGB image of Qt and a 32-bit
// Windows bitmap take as they are, with no copy.
namespace floors {

struct PixelSize {
    int width;
    int height;
};

// The size of jpeg decoded at the least scale n / 8 whose picture covers width x height, or the
// full size when none does; nothing when jpeg has no readable header.
std::optional<PixelSize> coveringSize(std::string_view jpeg, int width, int height);

// Decodes jpeg at coveringSize(jpeg, width, height) into rows stride bytes apart. False when the
// data is damaged or cut short. Never ends the program.
bool decodeCovering(std::string_view jpeg, int width, int height, unsigned char *pixels,
                    std::ptrdiff_t stride);

}  // namespace floors
