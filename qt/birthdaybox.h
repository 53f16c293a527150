#pragma once

#include <QDateEdit>
#include <QRect>
#include <QStyle>

// The birthday box 日期框1: the date with a drop-down calendar. It shows the whole date in the
// format that the core's date-format rule chooses from the locale's pictures. Tab leaves the box
// in one step. By keyboard it works as a desktop's date picker: Left and Right choose the year,
// the month or the day, Up and Down change the chosen one, F4 or Alt+Down opens the calendar and
// Esc closes it again.
class BirthdayBox : public QDateEdit {
    Q_OBJECT

public:
    explicit BirthdayBox(QWidget *parent = nullptr);

    // Opens the drop-down calendar, as a click on the arrow does.
    void openCalendar();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Where part (the field or the arrow) lies in the box.
    QRect partOfBox(QStyle::SubControl part) const;
    void chooseDisplayFormat();
    // Selects the field step places after (or, negative, before) the current one; the first and
    // the last field stay where they are.
    void moveToField(int step);
};
