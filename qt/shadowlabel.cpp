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

void ShadowLabel::reachShadow() {
    const int offset = namer::design::titleShadowOffset;
    resize(width() - shadowReach + offset, height() - shadowReach + offset);
    shadowReach = offset;
}

void ShadowLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The caption is centred in the place, which leaves out the shadow's reach.
    const int offset = namer::design::titleShadowOffset;
    const QRect place = rect().adjusted(0, 0, -shadowReach, -shadowReach);
    painter.setPen(QColor(toQRgb(namer::design::titleShadowColour)));
    painter.drawText(place.translated(offset, offset), Qt::AlignCenter | Qt::TextSingleLine,
                     text());
    painter.setPen(QColor(toQRgb(namer::design::titleColour)));
    painter.drawText(place, Qt::AlignCenter | Qt::TextSingleLine, text());
}
