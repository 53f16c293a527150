#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QPixmap>

class QProxyStyle;
class QStyle;

// A line edit that stays quick with a text of megabytes, such as a pasted surname. QLineEdit
// measures its whole text at every paint (a tenth of a second for a megabyte), and its blinking
// cursor alone repaints it twice a second. Once the text is long, this box keeps the drawing of
// its last change and repaints from it while nothing but the cursor's phase changes; the cursor
// it then draws itself, where and as the line edit would. Changes that come without an event or
// a signal of the text, the cursor or the selection (setAlignment, setTextMargins) are not
// followed.
class LongTextEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit LongTextEdit(QWidget *parent = nullptr);

    // Whether the text is long enough to be drawn from the kept drawing.
    bool drawsFromKeptDrawing() const;
    // Draws the box in style, which the box takes over, instead of the application's style; the
    // box still draws its own cursor while its text is long.
    void setBaseStyle(QStyle *style);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void forgetDrawing();
    void scheduleKeeping();
    void keepDrawing();
    void restartBlinking();
    void drawCursor();
    qreal cursorHeight() const;

    QProxyStyle *cursorlessStyle;
    QPixmap keptDrawing;
    bool keptDrawingValid = false;
    bool keepingScheduled = false;
    bool drawingForKeeping = false;
    QBasicTimer blinkTimer;
    bool cursorShown = false;
};
