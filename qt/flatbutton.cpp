/*
 * Paints a flat button: a panel-coloured fill, a black border, and the caption centred on one
 * line. The caption shifts one pixel right and down while the button is held down.
 */
#include "qt/flatbutton.h"

#include <QPainter>

#include "qt/look.h"

FlatButton::FlatButton(const QString &text, QWidget *parent) : QAbstractButton(parent) {
    setText(text);
}

void FlatButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(panelColour));
    drawBorderLine(painter, rect(), Qt::black);
    painter.setPen(Qt::black);
    const QRect textRect = isDown() ? rect().translated(1, 1) : rect();
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
}
