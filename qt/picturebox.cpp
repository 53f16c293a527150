#include "qt/picturebox.h"

#include <utility>

#include <QPainter>
#include <QRegion>

#include "qt/look.h"

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {
    // Every pixel is painted, so nothing behind the box needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::placeChild(QWidget &child, const QRect &place) const {
    const QRect client(clientOrigin(), size() - QSize(2, 2));
    const QRect geometry = place.translated(clientOrigin());
    child.setGeometry(geometry);
    if (!client.contains(geometry))
        child.setMask(QRegion((client & geometry).translated(-geometry.topLeft())));
}

void PictureBox::setImage(const QImage &image, std::function<QImage(QSize)> decoder) {
    picture = image;
    pictureSize = image.size();
    decodeAt = std::move(decoder);
    stretched = QPixmap();
    update();
}

void PictureBox::stretchTo(QSize pixels, qreal ratio) {
    if (decodeAt) {
        const bool tooSmall =
            pictureSize.width() < pixels.width() || pictureSize.height() < pixels.height();
        if (tooSmall || picture.isNull()) {
            picture = decodeAt(tooSmall ? pixels : pictureSize);
            pictureSize = picture.size();
        }
    }
    // Filtered bilinearly as it is drawn: the picture differs from its size by a few per cent at
    // most, where this looks the same as averaging each pixel's area and takes a fifth of the time.
    QImage shown(pixels, QImage::Format_RGB32);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), pixels), picture);
    painter.end();
    stretched = QPixmap::fromImage(std::move(shown));
    stretched.setDevicePixelRatio(ratio);
    // What is shown is all that is kept: the picture can be decoded again for another size.
    if (decodeAt)
        picture = QImage();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    // Made in device pixels, so that it is copied one to one at any scale factor.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(inside.size()) * ratio).toSize();
    if (!pictureSize.isEmpty() && stretched.size() != pixels)
        stretchTo(pixels, ratio);
    if (pictureSize.isEmpty())
        painter.fillRect(inside, QColor(panelColour));
    else
        painter.drawPixmap(inside.topLeft(), stretched);
    drawBorderLine(painter, rect(), Qt::black);
}
