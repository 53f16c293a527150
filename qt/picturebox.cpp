#include "qt/picturebox.h"

#include <QPainter>

#include "qt/look.h"

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {
    // Every pixel is painted, so nothing behind the box needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setImage(const QImage &image) {
    picture = image;
    stretched = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (picture.isNull()) {
        painter.fillRect(inside, QColor(panelColour));
    } else {
        if (stretched.size() != inside.size())
            stretched = QPixmap::fromImage(
                picture.scaled(inside.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        painter.drawPixmap(inside.topLeft(), stretched);
    }
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
