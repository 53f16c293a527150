/*
 * Overrides four QProxyStyle hooks so that line edits and combo boxes draw a two-pixel classic
 * edge. pixelMetric reports edgeWidth as the frame width, so contents sit inside the edge.
 * drawPrimitive paints line-edit panels and frames with drawSunkenEdge. For combo boxes,
 * subControlRect places a dropDownWidth button at the right inside the edge. drawComplexControl
 * then paints the box, the button raised or sunken, and the arrow in it. Every other element falls
 * through to the base style.
 */
#include "qt/sunkenedge.h"

#include <QPainter>
#include <QStyleOption>

namespace {

// The drop-down button's width: a scroll bar's, as the platform's date box has it.
constexpr int dropDownWidth = 16;

// One line along the inside of rect, in one colour along the top and left and in another along
// the bottom and right, which takes the two corners between. Each side is filled, so that at any
// scale factor it covers whole device pixels.
void drawShadedLine(QPainter &painter, const QRect &rect, const QColor &topLeft,
                    const QColor &bottomRight) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    // Painted after the top-left pair, so the bottom-left pixel, and on the next line the
    // top-right one, end up in bottomRight. For a 10 by 10 rect at 0,0, pixel (9,0) is filled
    // first with topLeft and then with bottomRight.
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

// Two shaded lines, the second inside the first.
void drawEdge(QPainter &painter, const QRect &rect, const QColor (&colours)[4]) {
    drawShadedLine(painter, rect, colours[0], colours[1]);
    // The inner line lies one pixel in on every side, so the two lines together are edgeWidth, 2
    // pixels, wide.
    drawShadedLine(painter, rect.adjusted(1, 1, -1, -1), colours[2], colours[3]);
}

void drawSunkenEdge(QPainter &painter, const QRect &rect, const QPalette &palette) {
    // Dark colours along the top and left, light ones along the bottom and right, read as sunken.
    drawEdge(painter, rect,
             {palette.dark().color(), palette.light().color(), palette.shadow().color(),
              palette.midlight().color()});
}

void drawRaisedEdge(QPainter &painter, const QRect &rect, const QPalette &palette) {
    // The reverse pattern, light along the top and left and dark along the bottom and right, reads
    // as raised.
    drawEdge(painter, rect,
             {palette.midlight().color(), palette.shadow().color(), palette.light().color(),
              palette.dark().color()});
}

}  // namespace

int SunkenEdgeStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                 const QWidget *widget) const {
    // A widget that asks for PM_DefaultFrameWidth keeps edgeWidth pixels on each side free for the
    // edge.
    if (metric == PM_DefaultFrameWidth)
        return edgeWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void SunkenEdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const {
    switch (element) {
        case PE_PanelLineEdit: {
            // A box without a frame (the field inside the date box) is only its background.
            const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
            // The background goes first so that the edge is painted over it.
            painter->fillRect(option->rect, option->palette.base());
            if (frame != nullptr && frame->lineWidth > 0)
                drawSunkenEdge(*painter, option->rect, option->palette);
            return;
        }
        case PE_FrameLineEdit:
            drawSunkenEdge(*painter, option->rect, option->palette);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void SunkenEdgeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                         QPainter *painter, const QWidget *widget) const {
    if (control != CC_ComboBox) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->fillRect(option->rect, option->palette.base());
    drawSunkenEdge(*painter, option->rect, option->palette);
    const QRect button = subControlRect(control, option, SC_ComboBoxArrow, widget);
    // Only a press on the arrow itself sinks the button; a press on the edit field leaves it
    // raised.
    const bool pressed = option->activeSubControls.testFlag(SC_ComboBoxArrow) &&
                         option->state.testFlag(State_Sunken);
    painter->fillRect(button, option->palette.button());
    if (pressed)
        drawSunkenEdge(*painter, button, option->palette);
    else
        drawRaisedEdge(*painter, button, option->palette);
    QStyleOption arrow(*option);
    // The arrow sits 3 pixels in from each side of the button. A 16 by 20 button at 100,2 gives
    // the arrow 10 by 14 at 103,5, or at 104,6 while pressed.
    arrow.rect = button.adjusted(3, 3, -3, -3).translated(pressed ? QPoint(1, 1) : QPoint());
    QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
}

QRect SunkenEdgeStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                      SubControl subControl, const QWidget *widget) const {
    if (control != CC_ComboBox)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QRect inside = option->rect.adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth);
    // For a 100 by 24 box at 0,0, inside is 96 by 20 at 2,2 with right() 97. The button then spans
    // x 82 to 97, and the edit field spans x 2 to 81.
    const QRect button(inside.right() - dropDownWidth + 1, inside.top(), dropDownWidth,
                       inside.height());
    switch (subControl) {
        case SC_ComboBoxArrow:
            // visualRect mirrors the rect in a right-to-left layout, which puts the button at the
            // left.
            return visualRect(option->direction, option->rect, button);
        case SC_ComboBoxEditField:
            return visualRect(option->direction, option->rect,
                              inside.adjusted(0, 0, -dropDownWidth, 0));
        case SC_ComboBoxFrame:
            return option->rect;
        default:
            return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}
