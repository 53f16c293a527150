#pragma once

#include <QIcon>
#include <QImage>

// The background picture, 999 x 643; a null image when it cannot be decoded. Given the size it
// is shown at, it is decoded at the least of libjpeg's scales (n / 8) that covers that size, which
// is quicker and smaller. The window stretches it over its client area, width and height apart.
QImage backgroundPicture(QSize shownAt = QSize());
// The close button's image, 23 x 23; a null image when it cannot be decoded.
QImage closePicture();
// The program icon in its eight sizes, 16 to 128 pixels.
QIcon programIcon();
