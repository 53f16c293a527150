#include "qt/imagebutton.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

ImageButton::ImageButton(QWidget *parent) : QPushButton(parent) {
    setAutoDefault(false);
}

void ImageButton::setImage(const QImage &image) {
    face = image;
    update();
}

void ImageButton::paintEvent(QPaintEvent *event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (face.isNull()) {
        painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::red);
        return;
    }
    // Centred in device pixels, at a whole number of them, so that the picture stays sharp and
    // the face left over is shared evenly (at scale 1 a 23-pixel picture on a 24-pixel face
    // cannot be: the odd pixel goes right and below, as the platform centres a bitmap).
    const qreal ratio = devicePixelRatioF();
    const QSize faceSize = (QSizeF(size()) * ratio).toSize();
    const QSize pictureSize = (QSizeF(face.size()) * ratio).toSize();
    const QPointF corner((faceSize.width() - pictureSize.width()) / 2,
                         (faceSize.height() - pictureSize.height()) / 2);
    painter.drawImage(QRectF(corner / ratio, QSizeF(pictureSize) / ratio), face);
}
