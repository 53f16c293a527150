#include "qt/jpegdecoder.h"

#include "core/jpegrows.h"

QSize decodedSize(QSize size, int eighths) {
    return QSize(namer::decodedSide(size.width(), eighths),
                 namer::decodedSide(size.height(), eighths));
}

std::optional<QImage> decodeJpeg(std::string_view bytes, QSize expectedSize, int eighths) {
    if (expectedSize.isEmpty() || eighths < 1 || eighths > 8) {
        return std::nullopt;
    }
    // The bitmap lives out here, so no C++ object is ever inside the jump's reach.
    QImage image(decodedSize(expectedSize, eighths), QImage::Format_RGB888);
    if (image.isNull()) {
        return std::nullopt;
    }
    if (!namer::decodeJpegRows(bytes, expectedSize.width(), expectedSize.height(), eighths,
                               namer::PixelOrder::rgb, image.bits(), image.bytesPerLine())) {
        return std::nullopt;
    }
    return image;
}
