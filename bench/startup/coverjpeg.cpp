/*
 * Wraps the program's JPEG helpers: reads the size from the header and picks the covering scale in
 * eighths. It then either reports the decoded size or decodes at that scale into BGRA rows.
 */
#include "bench/startup/coverjpeg.h"

#include "core/jpegrows.h"

namespace floors {

namespace {

struct Covering {
    namer::JpegSize full;
    int eighths;
};

// Gives nothing when the header yields no size. Both public functions go through it, so they agree
// on the scale.
std::optional<Covering> coveringOf(std::string_view jpeg, int width, int height) {
    const std::optional<namer::JpegSize> full = namer::readJpegSize(jpeg);
    if (!full)
        return std::nullopt;
    return Covering{*full, namer::coveringEighths(*full, width, height)};
}

}  // namespace

std::optional<PixelSize> coveringSize(std::string_view jpeg, int width, int height) {
    const std::optional<Covering> covering = coveringOf(jpeg, width, height);
    if (!covering)
        return std::nullopt;
    return PixelSize{namer::decodedSide(covering->full.width, covering->eighths),
                     namer::decodedSide(covering->full.height, covering->eighths)};
}

bool decodeCovering(std::string_view jpeg, int width, int height, unsigned char *pixels,
                    std::ptrdiff_t stride) {
    const std::optional<Covering> covering = coveringOf(jpeg, width, height);
    // Short-circuits to false when the header is unreadable, before any pixel is written.
    return covering &&
           namer::decodeJpegRows(jpeg, covering->full.width, covering->full.height,
                                 covering->eighths, namer::PixelOrder::bgra, pixels, stride);
}

}  // namespace floors
