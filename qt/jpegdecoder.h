#pragma once

#include <optional>
#include <string_view>

#include <QImage>
#include <QSize>

// Decodes a JPEG held in memory with libjpeg into a 32-bit RGB bitmap, at eighths / 8 of its size
// (1 to 8; libjpeg scales while decoding, which costs less than decoding in full, and rounds each
// side up). Gives no image for anything but a complete, undamaged JPEG of exactly expectedSize:
// truncated or corrupt data (which libjpeg would only warn about and pad with grey) counts as
// damage. Never ends the program.
std::optional<QImage> decodeJpeg(std::string_view bytes, QSize expectedSize, int eighths = 8);
// The size of a picture of size decoded at eighths / 8.
QSize decodedSize(QSize size, int eighths);
