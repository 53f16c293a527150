#include "qt/resultlabel.h"

#include <QPainter>
#include <QStyle>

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

void ResultLabel::paintEvent(QPaintEvent *event) {
    if (text().size() <= longestDrawn) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        drawFrame(&painter);
        painter.setClipRect(contentsRect());
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                              isEnabled(), middleOf(text()), foregroundRole());
    }
    if (hasFocus())
        drawFocusMark();
}

// A dotted line in the text colour just inside the border, as the platform marks a focused
// control; the border and the other names keep their look.
void ResultLabel::drawFocusMark() {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
}
