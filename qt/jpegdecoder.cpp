#include "qt/jpegdecoder.h"

#include "core/jpegrows.h"

#include <QtEndian>

// Format_RGB32 holds 0xffRRGGBB words, which are bytes blue, green, red, alpha only here.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

QSize decodedSize(QSize size, int eighths) {
    return QSize(namer::decodedSide(size.width(), eighths),
                 namer::decodedSide(size.height(), eighths));
}

std::optional<QImage> decodeJpeg(std::string_view bytes, QSize expectedSize, int eighths) {
    if (expectedSize.isEmpty() || eighths < 1 || eighths > 8) {
        return std::nullopt;
    }
    // The bitmap lives out here, so no C++ object is ever inside the jump's reach.
    // Four bytes a pixel in the order that 32-bit images keep, so that none is converted on the
    // way to the screen.
    QImage image(decodedSize(expectedSize, eighths), QImage::Format_RGB32);
    if (image.isNull()) {
        return std::nullopt;
    }
    if (!namer::decodeJpegRows(bytes, expectedSize.width(), expectedSize.height(), eighths,
                               namer::PixelOrder::bgra, image.bits(), image.bytesPerLine())) {
        return std::nullopt;
    }
    return image;
}
