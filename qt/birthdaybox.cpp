#include "qt/birthdaybox.h"

#include <algorithm>

#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>

using namespace Qt::StringLiterals;

namespace {

// Room between the text and the edge of the field, on both sides together.
constexpr int textMargins = 6;

}  // namespace

BirthdayBox::BirthdayBox(QWidget *parent) : QDateEdit(QDate::currentDate(), parent) {
    setCalendarPopup(true);
    chooseDisplayFormat();
}

QString BirthdayBox::longFormatWithoutWeekday(const QLocale &locale) {
    // ddd and dddd name the weekday (d and dd are the day); the separators after it go too.
    static const QRegularExpression weekday(u"(?<!d)d{3,4}(?!d)[\\s,，、]*"_s);
    static const QRegularExpression trailingSeparators(u"[\\s,，、]+$"_s);
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.remove(weekday);
    format.remove(trailingSeparators);
    return format;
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
    // The widest date of the year decides, so that the box never cuts a date short.
    const QLocale here = locale();
    const QString longFormat = longFormatWithoutWeekday(here);
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        const QDate sample(date().year(), month, 28);
        widest =
            std::max(widest, fontMetrics().horizontalAdvance(here.toString(sample, longFormat)));
    }
    setDisplayFormat(widest <= room ? longFormat : here.dateFormat(QLocale::ShortFormat));
}
