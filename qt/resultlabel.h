#pragma once

#include <QLabel>

class QPainter;

// A result label: one line of plain text, centred and clipped to the label. A caption far wider
// than the label (a pasted surname of a megabyte, say) is drawn from its middle part only, which
// is all that can show, so painting does not lay out the whole text every time. Its box is whole
// at any scale factor; while it has the keyboard focus, a dotted line inside its border marks it.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawFocusMark(QPainter &painter) const;
};
