#include "qt/birthdaybox.h"

#include <string>
#include <string_view>

#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include "core/dateformat.h"

namespace {

// Room between the text and the edge of the field, on both sides together.
constexpr int textMargins = 6;

}  // namespace

BirthdayBox::BirthdayBox(QWidget *parent) : QDateEdit(QDate::currentDate(), parent) {
    setCalendarPopup(true);
    chooseDisplayFormat();
}

bool BirthdayBox::focusNextPrevChild(bool next) {
    // Tab moves on to the next control, not to the next field of the date.
    return QWidget::focusNextPrevChild(next);
}

void BirthdayBox::showEvent(QShowEvent *event) {
    // The font and the style are final once the box is shown.
    chooseDisplayFormat();
    QDateEdit::showEvent(event);
}

void BirthdayBox::chooseDisplayFormat() {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const int room =
        style()
            ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this)
            .width() -
        textMargins;
    const QLocale here = locale();
    const auto width = [this, &here](std::string_view picture, int year, int month, int day) {
        return fontMetrics().horizontalAdvance(
            here.toString(QDate(year, month, day), QString::fromUtf8(picture)));
    };
    const std::string chosen = namer::chooseDateFormat(
        here.dateFormat(QLocale::LongFormat).toStdString(),
        here.dateFormat(QLocale::ShortFormat).toStdString(), date().year(), room, width);
    setDisplayFormat(QString::fromStdString(chosen));
}
