// The birthday box by keyboard: Left and Right choose a field, Up and Down change the chosen
// field, F4 and Alt+Down open the calendar, Esc closes it.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QTest>

#include "qt/birthdaybox.h"
#include "tests/core/casename.h"

namespace {

const QDate birthday(2024, 3, 15);

// birthday with the field of section one step later (or earlier).
QDate stepped(QDateTimeEdit::Section section, int step) {
    switch (section) {
        case QDateTimeEdit::YearSection:
            return birthday.addYears(step);
        case QDateTimeEdit::MonthSection:
            return birthday.addMonths(step);
        case QDateTimeEdit::DaySection:
            return birthday.addDays(step);
        default:
            return {};
    }
}

class BirthdayKeys : public testing::Test {
protected:
    void SetUp() override {
        box.setDate(birthday);
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        // As the Tab key brings it: the first field is chosen.
        box.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box.hasFocus());
        ASSERT_EQ(box.sectionCount(), 3) << box.displayFormat().toStdString();
    }

    QWidget *openPopup() const { return QApplication::activePopupWidget(); }

    BirthdayBox box;
};

struct FieldCase {
    const char *what;
    std::vector<Qt::Key> moves;
    int field;   // the field, by its place in the box, that the moves choose
    int change;  // +1: Up; -1: Down
    friend std::ostream &operator<<(std::ostream &os, const FieldCase &c) { return os << c.what; }
};

class ChoosingAField : public BirthdayKeys, public testing::WithParamInterface<FieldCase> {};

TEST_P(ChoosingAField, MakesUpAndDownChangeThatFieldOnly) {
    for (Qt::Key key : GetParam().moves)
        QTest::keyClick(&box, key);
    QTest::keyClick(&box, GetParam().change > 0 ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(box.date(), stepped(box.sectionAt(GetParam().field), GetParam().change))
        << box.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ChoosingAField,
    testing::Values(
        FieldCase{"first field up", {}, 0, +1}, FieldCase{"first field down", {}, 0, -1},
        FieldCase{"one right", {Qt::Key_Right}, 1, +1},
        FieldCase{"two right", {Qt::Key_Right, Qt::Key_Right}, 2, -1},
        FieldCase{"right past the last", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 2, +1},
        FieldCase{"left past the first", {Qt::Key_Left}, 0, +1},
        FieldCase{"right then left", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, 1, -1}),
    CaseName{});

struct OpenCase {
    const char *what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    friend std::ostream &operator<<(std::ostream &os, const OpenCase &c) { return os << c.what; }
};

class OpeningTheCalendar : public BirthdayKeys, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpeningTheCalendar, ShowsTheDateAndEscClosesIt) {
    QTest::keyClick(&box, GetParam().key, GetParam().modifiers);
    QWidget *popup = openPopup();
    ASSERT_NE(popup, nullptr) << "no calendar";
    EXPECT_EQ(popup, box.calendarWidget()->window());
    EXPECT_EQ(box.calendarWidget()->selectedDate(), birthday);
    EXPECT_EQ(box.date(), birthday);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return openPopup() == nullptr; }));
    EXPECT_EQ(box.date(), birthday);
    EXPECT_TRUE(QTest::qWaitFor([this] { return box.hasFocus(); }));
}

INSTANTIATE_TEST_SUITE_P(Keys, OpeningTheCalendar,
                         testing::Values(OpenCase{"F4", Qt::Key_F4, Qt::NoModifier},
                                         OpenCase{"Alt Down", Qt::Key_Down, Qt::AltModifier}),
                         CaseName{});

// A day chosen in the opened calendar becomes the birthday, and the calendar closes.
TEST_F(BirthdayKeys, ADayChosenInTheCalendarIsTaken) {
    QTest::keyClick(&box, Qt::Key_F4);
    ASSERT_NE(openPopup(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return openPopup() == nullptr; }));
    EXPECT_EQ(box.date(), birthday.addDays(1));
}

}  // namespace
