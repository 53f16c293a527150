#include "qt/hyperlink.h"

#include <utility>

#include <QColor>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>

#include "qt/linkopener.h"
#include "qt/look.h"

namespace {

const QColor linkColour(toQRgb(namer::design::hyperlinkColour));
const QColor hoverColour(toQRgb(namer::design::hyperlinkHoverColour));
const QColor visitedColour(toQRgb(namer::design::hyperlinkVisitedColour));

}  // namespace

Hyperlink::Hyperlink(const QString &text, const QUrl &target, QWidget *parent)
    : QLabel(text, parent), target(target), opener(&openLink) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // Without tracking, moves without a button held would not reach the capture.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(panelColour));
    setPalette(colours);
    updateColour();
}

void Hyperlink::setOpener(Opener opener) {
    this->opener = std::move(opener);
}

void Hyperlink::enterEvent(QEnterEvent *event) {
    setHovered(true);
    QLabel::enterEvent(event);
}

void Hyperlink::leaveEvent(QEvent *event) {
    setHovered(false);
    QLabel::leaveEvent(event);
}

void Hyperlink::mouseMoveEvent(QMouseEvent *event) {
    // The capture delivers every move here, so leaving the rectangle ends the hover. A move
    // inside also starts it, for a pointer that arrived without an enter event.
    setHovered(rect().contains(event->position().toPoint()));
}

void Hyperlink::mousePressEvent(QMouseEvent *event) {
    // A press outside reaches us only through the capture, before a move released it; it is not
    // a press on the link.
    if (!rect().contains(event->position().toPoint())) {
        setHovered(false);
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    opener(target, [link = QPointer<Hyperlink>(this)](bool opened) {
        if (link) {
            link->visited = opened;
            link->updateColour();
        }
    });
}

void Hyperlink::setHovered(bool on) {
    if (on == hovered) {
        return;
    }
    hovered = on;
    if (hovered) {
        grabMouse();
    } else {
        releaseMouse();
    }
    updateColour();
}

void Hyperlink::updateColour() {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText,
                     hovered ? hoverColour : (visited ? visitedColour : linkColour));
    setPalette(colours);
}
