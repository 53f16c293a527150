#include "qt/shadowlabel.h"

#include <QPainter>
#include <QStringList>

#include "core/windowdesign.h"
#include "qt/look.h"

ShadowLabel::ShadowLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    // Where the designed face is not installed, the first installed CJK sans face stands in.
    QFont titleFont;
    QStringList faces;
    for (std::string_view face : namer::design::titleFaces)
        faces.append(QString::fromUtf8(face));
    titleFont.setFamilies(faces);
    titleFont.setPixelSize(namer::design::titleFontPixels);
    titleFont.setWeight(static_cast<QFont::Weight>(namer::design::titleFontWeight));
    setFont(titleFont);
}

void ShadowLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const int offset = namer::design::titleShadowOffset;
    painter.setPen(QColor(toQRgb(namer::design::titleShadowColour)));
    painter.drawText(rect().translated(offset, offset), Qt::AlignCenter | Qt::TextSingleLine,
                     text());
    painter.setPen(QColor(toQRgb(namer::design::titleColour)));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
