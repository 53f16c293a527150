#include "qt/resultlabel.h"

#include <QPainter>
#include <QStyle>

#include "qt/look.h"

namespace {

// Far more characters than a label of this window can show side by side.
constexpr qsizetype longestDrawn = 256;

// The middle longestDrawn characters of text, not splitting a surrogate pair.
QString middleOf(const QString &text) {
    qsizetype start = (text.size() - longestDrawn) / 2;
    if (text.at(start).isLowSurrogate())
        ++start;
    qsizetype end = start + longestDrawn;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.sliced(start, end - start);
}

}  // namespace

ResultLabel::ResultLabel(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void ResultLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The frame's one-pixel box, filled rather than stroked: stroked at a fractional scale factor
    // with the label at a fraction of a device pixel, a side may fall between two device pixels.
    drawBorderLine(painter, rect(), palette().color(foregroundRole()));
    painter.setClipRect(contentsRect());
    const QString caption = text();
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), caption.size() <= longestDrawn ? caption : middleOf(caption),
                          foregroundRole());
    if (hasFocus())
        drawFocusMark(painter);
}

// A dotted line in the text colour just inside the border, as the platform marks a focused
// control; the border and the other names keep their look.
void ResultLabel::drawFocusMark(QPainter &painter) const {
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
}
