#pragma once

#include <functional>

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture stretched over the box inside a one-pixel border, width and height independently.
// Without a picture the inside is a flat panelColour field. The stretched picture is made once
// for the box's size and kept, so that a paint only copies it; given a decoder, the box keeps
// only that, and decodes the picture again should it need another size.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Shows image. With decodeAt, a screen that needs more pixels than image has (a denser one
    // than the picture was decoded for) gets the picture decoded anew at the size it is shown at.
    void setImage(const QImage &image, std::function<QImage(QSize)> decodeAt = {});
    // Where the client area begins: inside the one-pixel border.
    QPoint clientOrigin() const { return {1, 1}; }
    // Puts child at place, counted from the client area. Like a child window, it shows only
    // within the client area: a part that reaches over the border is cut off, not drawn over it.
    void placeChild(QWidget &child, const QRect &place) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Makes stretched for pixels, decoding the picture first where it is not kept or is too small.
    void stretchTo(QSize pixels, qreal ratio);

    QImage picture;
    // The picture's size, kept when the picture itself is not.
    QSize pictureSize;
    std::function<QImage(QSize)> decodeAt;
    // picture stretched to the inside of the box; remade when the box's size changes.
    QPixmap stretched;
};
