#pragma once

#include <QColor>

#include "core/windowdesign.h"

class QPainter;
class QRect;
class QWidget;

inline constexpr QRgb toQRgb(namer::design::Rgb colour) {
    return qRgb(colour.red, colour.green, colour.blue);
}

// The golden yellow of the background picture: controls filled with it merge into the picture.
inline constexpr QRgb panelColour = toQRgb(namer::design::panelColour);

// Fills the widget's background (and an edit box's field) with panelColour and draws its text in
// black, in every state. Check boxes and radio buttons keep their caption close to the box.
void applyPanelLook(QWidget *widget);

// Draws a one-pixel line along the inside of rect. Each side is filled rather than stroked, so
// that at any scale factor it covers at least one device pixel.
void drawBorderLine(QPainter &painter, const QRect &rect, const QColor &colour);
