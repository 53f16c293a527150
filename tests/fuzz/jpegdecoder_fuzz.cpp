// The JPEG decoder on damaged and made-up data: it gives a bitmap of exactly the stated size or
// no picture, never a crash, a leak or a hang (the sanitizers and libFuzzer's timeout see to
// those). The input is the stated width and height, two bytes each, then the JPEG.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <QImage>
#include <QSize>

#include "fuzzcheck.h"
#include "qt/jpegdecoder.h"

namespace {

// Below 1024 a side, so that a bitmap stays within a few megabytes; 0 is allowed.
int consumeSide(const uint8_t *bytes) {
    return ((bytes[0] << 8) | bytes[1]) % 1024;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 4) {
        return 0;
    }
    const QSize stated(consumeSide(data), consumeSide(data + 2));
    const std::string_view jpeg(reinterpret_cast<const char *>(data + 4), size - 4);
    const std::optional<QImage> picture = decodeJpeg(jpeg, stated);
    if (!picture) {
        return 0;
    }
    fuzzcheck::require(picture->size() == stated, "a picture has the stated size");
    fuzzcheck::require(picture->format() == QImage::Format_RGB32, "a picture is 32-bit RGB");
    // Format_RGB32 wants every pixel's fourth byte 0xFF; the decoder writes it, not Qt.
    for (int y = 0; y < picture->height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture->constScanLine(y));
        for (int x = 0; x < picture->width(); ++x)
            fuzzcheck::require(qAlpha(row[x]) == 0xFF, "every pixel is opaque");
    }

    // libjpeg reads on to the end-of-image marker, so the same data cut before its first
    // FF D9 is truncated, wherever that marker stands: it must give no picture.
    const size_t end = jpeg.find("\xFF\xD9");
    fuzzcheck::require(end != std::string_view::npos, "a decoded JPEG ends with FF D9");
    fuzzcheck::require(!decodeJpeg(jpeg.substr(0, end), stated).has_value(),
                       "data cut before its end marker gives no picture");
    return 0;
}
