/*
 * Decodes the embedded JPEG pictures into images, returning a null image when decoding fails, and
 * gathers the program icon from resource files, one file for each size.
 */
#include "qt/pictures.h"

#include "core/jpegrows.h"
#include "data/picturedata.h"
#include "qt/jpegdecoder.h"

QImage backgroundPicture(QSize shownAt) {
    const QSize full(999, 643);
    // An invalid shownAt, such as a default QSize(), skips coveringEighths and asks decodeJpeg for
    // 8 eighths.
    const int eighths = shownAt.isValid()
                            ? namer::coveringEighths({full.width(), full.height()}, shownAt.width(),
                                                     shownAt.height())
                            : 8;
    return decodeJpeg(namer::embedded::backgroundJpeg, full, eighths).value_or(QImage());
}

QImage closePicture() {
    return decodeJpeg(namer::embedded::closeJpeg, QSize(23, 23)).value_or(QImage());
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {128, 96, 72, 64, 48, 32, 24, 16}) {
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/tavelin-namer.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}
