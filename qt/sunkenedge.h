#pragma once

#include <QProxyStyle>

// The platform's style, but an edit box and the date box stand in a sunken three-dimensional
// edge, two pixels wide, as on the classic desktop the window was laid out for: a darker line
// outside a black one along the top and left, a white line outside a light one along the bottom
// and right. The date box's drop-down button stands inside the edge as a raised button with an
// arrow.
class SunkenEdgeStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int edgeWidth = 2;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override;
};
