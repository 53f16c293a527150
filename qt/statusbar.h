#pragma once

#include <array>

#include <QWidget>

#include "core/clocktick.h"
#include "core/windowdesign.h"

class QLabel;

// The window's status bar: six text parts of fixed widths side by side, numbered from 0, the
// last two with a sunken border, their text kept inside it. It stays where it is placed and has
// no size grip.
class StatusBar : public QWidget, public namer::StatusBarView {
    Q_OBJECT

public:
    static constexpr int partCount = namer::design::statusPartCount;

    explicit StatusBar(QWidget *parent = nullptr);

    // A part number outside 0 to 5 changes nothing.
    void setPartText(int part, const QString &text);
    void setPartText(int32_t part, const namer::GbkText &text) override;
    // The empty text for a part number outside 0 to 5.
    QString partText(int part) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Keeps the text of a part with a border off that border, whatever its font.
    static void keepOffBorder(QLabel &part);

    std::array<QLabel *, partCount> parts;
};
