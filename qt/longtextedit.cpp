#include "qt/longtextedit.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace {

// Below this many characters a paint of the whole box takes well under a millisecond.
constexpr qsizetype longText = 4096;
// The scrolling has always stayed by the second or third paint.
constexpr int mostPaintsToSettle = 4;

// The application's style, but while the box's text is long no cursor: the box draws that
// itself. The line edit asks for the cursor's width without naming itself, so the style knows its
// box.
class CursorlessStyle : public QProxyStyle {
public:
    explicit CursorlessStyle(const LongTextEdit *edit) : edit(edit) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        if (metric == PM_TextCursorWidth && edit->drawsFromKeptDrawing())
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    const LongTextEdit *edit;
};

}  // namespace

LongTextEdit::LongTextEdit(QWidget *parent)
    : QLineEdit(parent), cursorlessStyle(new CursorlessStyle(this)) {
    cursorlessStyle->setParent(this);
    setStyle(cursorlessStyle);
    const auto changed = [this] {
        forgetDrawing();
        restartBlinking();
    };
    connect(this, &QLineEdit::textChanged, this, changed);
    connect(this, &QLineEdit::cursorPositionChanged, this, changed);
    connect(this, &QLineEdit::selectionChanged, this, &LongTextEdit::forgetDrawing);
}

void LongTextEdit::setBaseStyle(QStyle *style) {
    cursorlessStyle->setBaseStyle(style);
    forgetDrawing();
    update();
}

bool LongTextEdit::drawsFromKeptDrawing() const {
    return text().size() >= longText;
}

bool LongTextEdit::event(QEvent *event) {
    switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Timer:
        case QEvent::MouseMove:
        case QEvent::HoverMove:
        case QEvent::ShortcutOverride:
        case QEvent::KeyRelease:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::InputMethodQuery:
        case QEvent::MetaCall:
            break;
        case QEvent::FocusIn:
            forgetDrawing();
            restartBlinking();
            break;
        case QEvent::FocusOut:
            forgetDrawing();
            blinkTimer.stop();
            cursorShown = false;
            break;
        default:
            // Anything else may change what the line edit draws: the palette, the window's
            // activation, a key, the input method's text.
            forgetDrawing();
            break;
    }
    return QLineEdit::event(event);
}

void LongTextEdit::paintEvent(QPaintEvent *event) {
    if (!drawsFromKeptDrawing() || drawingForKeeping) {
        QLineEdit::paintEvent(event);
        return;
    }
    if (keptDrawingValid) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, keptDrawing);
    } else {
        QLineEdit::paintEvent(event);
        scheduleKeeping();
    }
    drawCursor();
}

void LongTextEdit::timerEvent(QTimerEvent *event) {
    if (event->timerId() != blinkTimer.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    cursorShown = !cursorShown;
    if (drawsFromKeptDrawing())
        update(cursorRect());
}

void LongTextEdit::forgetDrawing() {
    keptDrawingValid = false;
    keptDrawing = QPixmap();
    scheduleKeeping();
}

// A widget cannot be drawn anew from within its own paint, so the drawing is kept from a call
// of its own; queued with the ordinary priority, it comes before the paint that a change asks
// for, which the toolkit queues with a low one, and that paint then draws from it.
void LongTextEdit::scheduleKeeping() {
    if (keepingScheduled || !drawsFromKeptDrawing())
        return;
    keepingScheduled = true;
    QMetaObject::invokeMethod(this, &LongTextEdit::keepDrawing, Qt::QueuedConnection);
}

void LongTextEdit::keepDrawing() {
    keepingScheduled = false;
    if (keptDrawingValid || !drawsFromKeptDrawing() || !isVisible())
        return;
    QPixmap drawing(size() * devicePixelRatio());
    drawing.setDevicePixelRatio(devicePixelRatio());
    drawing.fill(Qt::transparent);
    // Each paint of the line edit scrolls its text from where the last one left it, and a plain
    // line edit, repainted at every blink, soon stands where the scrolling stays; so is this one
    // drawn until its cursor stays put.
    drawingForKeeping = true;
    for (int paints = 0; paints < mostPaintsToSettle; ++paints) {
        const int cursorBefore = cursorRect().x();
        render(&drawing);
        if (cursorRect().x() == cursorBefore)
            break;
    }
    drawingForKeeping = false;
    keptDrawing = drawing;
    keptDrawingValid = true;
}

// As the line edit does: the cursor shows at once after a change, then blinks.
void LongTextEdit::restartBlinking() {
    cursorShown = hasFocus();
    const int period = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && period >= 2)
        blinkTimer.start(period / 2, this);
    else
        blinkTimer.stop();
}

// Where and as QLineEdit draws it: the cursor's rectangle is the cursor's line widened by 5
// pixels on the left and 4 plus the cursor's width on the right, and one pixel higher; within
// the contents, the line inverts what lies under it where the paint engine can, and is filled
// in the text colour elsewhere.
void LongTextEdit::drawCursor() {
    if (!cursorShown || !hasFocus() || isReadOnly())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    const QRect area = cursorRect();
    const int width =
        cursorlessStyle->baseStyle()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
    QPainter painter(this);
    painter.setClipRect(contents);
    if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(QRectF(area.x() + 5, area.y(), width, cursorHeight()), palette().text());
}

// The cursor is as high as the font that draws the character before it (the first one at the
// start) reaches above and below the line, which for a character that the box's font lacks is
// the font that stands in for it.
qreal LongTextEdit::cursorHeight() const {
    const QString shown = text();
    qsizetype at = std::max(cursorPosition() - 1, 0);
    if (at > 0 && shown.at(at).isLowSurrogate())
        --at;
    QTextLayout layout(shown.mid(at, shown.at(at).isHighSurrogate() ? 2 : 1), font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.ascent() + line.descent();
}
