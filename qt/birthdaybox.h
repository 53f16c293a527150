#pragma once

#include <QDateEdit>

// The birthday box 日期框1: the date with a drop-down calendar. It shows the whole date in the
// format that the core's date-format rule chooses from the locale's pictures. Tab leaves the box
// in one step.
class BirthdayBox : public QDateEdit {
    Q_OBJECT

public:
    explicit BirthdayBox(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;

private:
    void chooseDisplayFormat();
};
