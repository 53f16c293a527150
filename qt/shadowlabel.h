#pragma once

#include <QLabel>
#include <QString>

// A caption drawn over whatever lies behind it, with a black shadow 2 pixels right and down of
// the white text. Paints no background. A label still, so screen readers read it as one.
class ShadowLabel : public QLabel {
    Q_OBJECT

public:
    explicit ShadowLabel(const QString &text, QWidget *parent = nullptr);

    // Grows the label right and down by the shadow's offset, once it stands at its place: a
    // caption that fills the place casts its shadow past it, and a widget shows nothing beyond
    // its own rectangle.
    void reachShadow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // How far the label reaches past its place, right and down.
    int shadowReach = 0;
};
