/*
 * Lays out the designed status parts as plain labels side by side and keeps the text of framed
 * parts clear of their border. The constructor places each part at the sum of the widths before
 * it, all as tall as the designed 状态条1. setPartText and changeEvent run keepOffBorder again
 * whenever the text, font or style may have changed the room.
 */
#include "qt/statusbar.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include "core/windowdesign.h"
#include "qt/textbridge.h"

StatusBar::StatusBar(QWidget *parent) : QWidget(parent) {
    setAutoFillBackground(true);
    const int partHeight = namer::design::findControl("状态条1")->place.height;
    int left = 0;
    int index = 0;
    for (const namer::design::StatusPart &design : namer::design::statusParts()) {
        auto *part = new QLabel(QString::fromUtf8(design.text), this);
        part->setTextFormat(Qt::PlainText);
        part->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (design.sunken)
            part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        part->setGeometry(left, 0, design.width, partHeight);
        left += design.width;
        // parts has partCount entries, and statusParts is relied on to yield no more than that.
        parts[index++] = part;
        keepOffBorder(*part);
    }
}

void StatusBar::setPartText(int part, const QString &text) {
    if (part >= 0 && part < partCount) {
        parts[part]->setText(text);
        keepOffBorder(*parts[part]);
    }
}

void StatusBar::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        for (QLabel *part : parts)
            keepOffBorder(*part);
    }
}

void StatusBar::keepOffBorder(QLabel &part) {
    if (part.frameWidth() == 0)
        return;
    // One column of the part's own background between the text and the line on either side; as
    // far in from the left line as the toolkit sets a framed label's text where that leaves room.
    constexpr int gap = 1;
    const QFontMetrics metrics = part.fontMetrics();
    // max keeps usual at least gap, so clamp always gets a low bound no higher than its high
    // bound.
    const int usual = std::max(gap, metrics.horizontalAdvance(QLatin1Char('x')) / 2);
    const int room = part.contentsRect().width() - metrics.horizontalAdvance(part.text()) - gap;
    // Example with an 'x' 7 pixels wide: usual is 3. A text leaving room 10 gets indent 3, room 2
    // gets 2, and a text wider than the part still gets 1.
    part.setIndent(std::clamp(room, gap, usual));
}

void StatusBar::setPartText(int32_t part, const namer::GbkText &text) {
    setPartText(static_cast<int>(part), toQString(text));
}

QString StatusBar::partText(int part) const {
    return part >= 0 && part < partCount ? parts[part]->text() : QString();
}
