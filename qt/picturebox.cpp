#include "qt/picturebox.h"

#include <QPainter>

#include "qt/look.h"

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setImage(const QImage &image) {
    picture = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (picture.isNull())
        painter.fillRect(inside, QColor(panelColour));
    else
        painter.drawImage(inside, picture);
    drawBorderLine(painter, rect(), Qt::black);
}
