#pragma once

#include <QDateEdit>

class QLocale;

// The birthday box 日期框1: the date with a drop-down calendar. It shows the whole date, in the
// locale's long format without the weekday where that fits the box, in its short format
// otherwise. Tab leaves the box in one step; the arrow keys move between its fields.
class BirthdayBox : public QDateEdit {
    Q_OBJECT

public:
    explicit BirthdayBox(QWidget *parent = nullptr);

    // The locale's long date format with the weekday taken out.
    static QString longFormatWithoutWeekday(const QLocale &locale);

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;

private:
    void chooseDisplayFormat();
};
