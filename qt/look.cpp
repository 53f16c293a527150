#include "qt/look.h"

#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>
#include <QWidget>

namespace {

// The platform style with these changes for controls on the panel colour, as on the classic
// desktop the window was laid out for:
// - a narrow gap between a check box or radio button and its caption: at the default style's
//   wider gap the captions of the 70-pixel check boxes would be cut off;
// - a group frame that is only a line, etched, along the group's edges, so the group's inside
//   keeps the panel colour instead of the tint some styles lay over it;
// - a group caption that stands clear of the frame's left line, as far in as the classic
//   desktop sets it;
// - a check box or radio button that answers to its whole place, for the mouse and for screen
//   readers' extents, as a button window does, not only to its box and caption.
class PanelStyle : public QProxyStyle {
    // Where a group's caption begins, from the group's left edge.
    static constexpr int groupCaptionIndent = 7;

public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override {
        // The frame along the group's edges, the caption inside it, in every version of the
        // toolkit: newer ones move the frame's top line down below the caption.
        if (control == CC_GroupBox && subControl == SC_GroupBoxFrame)
            return option->rect;
        QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
        if (control == CC_GroupBox && subControl == SC_GroupBoxLabel &&
            option->direction == Qt::LeftToRight)
            rect.moveLeft(std::max(rect.left(), option->rect.left() + groupCaptionIndent));
        return rect;
    }

    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override {
        if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing)
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect frame = option->rect.adjusted(0, 0, -1, -1);
        const QColor face = option->palette.color(QPalette::Window);
        drawBorderLine(*painter, frame.translated(1, 1), face.lighter(160));
        drawBorderLine(*painter, frame, face.darker(160));
    }
};

QStyle *panelStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new PanelStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace

void applyPanelLook(QWidget *widget) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, QColor(panelColour));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(toQRgb(namer::design::textColour)));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    if (qobject_cast<QCheckBox *>(widget) != nullptr ||
        qobject_cast<QRadioButton *>(widget) != nullptr ||
        qobject_cast<QGroupBox *>(widget) != nullptr)
        widget->setStyle(panelStyle());
}

void drawBorderLine(QPainter &painter, const QRect &rect, const QColor &colour) {
    const int w = rect.width();
    const int h = rect.height();
    painter.fillRect(QRect(rect.left(), rect.top(), w, 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), w, 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, h), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, h), colour);
}
