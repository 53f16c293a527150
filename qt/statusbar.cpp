#include "qt/statusbar.h"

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
        parts[index++] = part;
    }
}

void StatusBar::setPartText(int part, const QString &text) {
    if (part >= 0 && part < partCount)
        parts[part]->setText(text);
}

void StatusBar::setPartText(int32_t part, const namer::GbkText &text) {
    setPartText(static_cast<int>(part), toQString(text));
}

QString StatusBar::partText(int part) const {
    return part >= 0 && part < partCount ? parts[part]->text() : QString();
}
