/*
 * Draws a tooltip as a window shaped like a balloon. showText measures the text, places the body
 * below or above the pointer inside the screen's available area, and sizes the window to cover
 * both the body and the pointer. It then builds the outline, which paintEvent fills and which also
 * masks the window. body, tip and outline are stored in widget coordinates from the last showText,
 * so paintEvent, textRect and tailTip all describe the last text shown.
 */
#include "qt/balloontip.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <QScreen>
#include <QToolTip>

namespace {

constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 5;
constexpr int cornerRadius = 6;
// tailLength is the vertical gap between the pointer and the nearest edge of the body.
constexpr int tailLength = 14;
constexpr int tailHalfWidth = 7;

// Falls back to the primary screen when the pointer lies on no screen.
QRect screenArea(const QPoint &globalPointer) {
    const QScreen *screen = QGuiApplication::screenAt(globalPointer);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen->availableGeometry();
}

// Body and tail as one outline; the tail's base slides along the body's edge so that it stays
// clear of the rounded corners, leaning over when the tip is near a corner.
QPainterPath balloonOutline(const QRect &body, const QPoint &tip) {
    const bool tailAbove = tip.y() < body.top();
    // QRect's bottom() is top + height - 1, so both edges lie on the body's outermost rows of
    // pixels.
    const qreal edge = tailAbove ? body.top() + 1.0 : body.bottom();
    const qreal lowest = body.left() + cornerRadius + tailHalfWidth;
    const qreal highest = std::max(lowest, body.right() + 1.0 - cornerRadius - tailHalfWidth);
    // For a body from x 0 with width 100: lowest is 13 and highest is 100-6-7 = 87, so a pointer
    // at x 3 gets its base centred at 13. std::max keeps highest at least lowest on a narrow body,
    // which std::clamp requires.
    const qreal baseCentre = std::clamp<qreal>(tip.x() + 0.5, lowest, highest);

    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    QPainterPath tail;
    tail.addPolygon(
        QPolygonF({QPointF(baseCentre - tailHalfWidth, edge), QPointF(tip) + QPointF(0.5, 0.5),
                   QPointF(baseCentre + tailHalfWidth, edge)}));
    tail.closeSubpath();
    // Merging the two paths gives one outline, so no seam is stroked between the body and the
    // tail.
    return balloon.united(tail);
}

}  // namespace

BalloonTip::BalloonTip(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
    // The parts of the window outside the outline stay transparent where a compositor is running.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
}

void BalloonTip::showText(const QPoint &globalPointer, const QString &text) {
    if (text.isEmpty()) {
        hideText();
        return;
    }
    tipText = text;

    const QFontMetrics metrics(font());
    const QSize bodySize(metrics.horizontalAdvance(text) + 2 * horizontalPadding,
                         metrics.height() + 2 * verticalPadding);
    const QRect area = screenArea(globalPointer);
    const bool fitsBelow = globalPointer.y() + tailLength + bodySize.height() <= area.bottom();
    // Starting the body 20 pixels left of the pointer puts the tail's base centre straight under
    // the pointer, unless moveLeft then shifts the body.
    QRect globalBody(QPoint(globalPointer.x() - cornerRadius - 2 * tailHalfWidth,
                            fitsBelow ? globalPointer.y() + tailLength + 1
                                      : globalPointer.y() - tailLength - bodySize.height()),
                     bodySize);
    // A text wider than the screen keeps its beginning on the screen.
    globalBody.moveLeft(
        std::max(area.left(), std::min(globalBody.left(), area.right() + 1 - bodySize.width())));

    // The tail's tip lies outside the body, so the window also covers the pointer's pixel; body
    // and tip are then made relative to the window's corner.
    const QRect window = globalBody.united(QRect(globalPointer, QSize(1, 1)));
    body = globalBody.translated(-window.topLeft());
    tip = globalPointer - window.topLeft();
    outline = balloonOutline(body, tip);
    // Without a compositor the translucent corners would show black: clip the window to the
    // balloon's own shape.
    setMask(QRegion(outline.toFillPolygon().toPolygon(), Qt::WindingFill));
    setGeometry(window);
    update();
    show();
}

void BalloonTip::hideText() {
    hide();
}

QRect BalloonTip::textRect() const {
    return body.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
}

QPoint BalloonTip::tailTip() const {
    return geometry().topLeft() + tip;
}

void BalloonTip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawPath(outline);
    painter.drawText(textRect(), Qt::AlignCenter | Qt::TextSingleLine, tipText);
}
