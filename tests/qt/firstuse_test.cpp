// What a user meets first: where the keyboard starts, where Tab leads, and the whole birthday.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "core/dateformat.h"
#include "qt/birthdaybox.h"
#include "qt/mainwindow.h"

using namespace Qt::StringLiterals;

namespace {

class FirstUse : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QString focusedName() const {
        const QWidget *focused = QApplication::focusWidget();
        return focused != nullptr ? focused->objectName() : QString();
    }

    MainWindow window;
};

TEST_F(FirstUse, TheKeyboardStartsInTheSurnameBox) {
    EXPECT_EQ(focusedName(), u"编辑框1"_s);
}

// Every control with a tab stop is reached once, in reading order; the date box is one stop and
// the disabled middle-character box none.
TEST_F(FirstUse, TabVisitsEveryControlInReadingOrder) {
    std::vector<QString> visited;
    for (int press = 0; press < 11; ++press) {
        visited.push_back(focusedName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (std::vector<QString>{u"编辑框1"_s, u"单选框1"_s, u"单选框2"_s, u"日期框1"_s,
                                             u"选择框1"_s, u"选择框3"_s, u"选择框2"_s, u"选择框4"_s,
                                             u"超级按钮1"_s, u"按钮2"_s, u"编辑框1"_s}));
}

TEST_F(FirstUse, BothSexButtonsStayTabStopsAfterAChoice) {
    QTest::mouseClick(window.findChild<QWidget *>(u"单选框2"_s), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QWidget *>(u"单选框1"_s), Qt::LeftButton);
    for (const QString &name : {u"单选框1"_s, u"单选框2"_s}) {
        EXPECT_EQ(window.findChild<QWidget *>(name)->focusPolicy(), Qt::StrongFocus)
            << name.toStdString();
    }
}

TEST_F(FirstUse, DateBoxUsesThePlatformsColours) {
    const auto *date = window.findChild<QDateEdit *>(u"日期框1"_s);
    EXPECT_EQ(date->palette().color(QPalette::Base),
              QApplication::palette(date).color(QPalette::Base));
}

struct FormatCase {
    const char *locale;
    const char *expected;
    friend std::ostream &operator<<(std::ostream &os, const FormatCase &c) {
        return os << c.locale;
    }
};

class LongFormatWithoutWeekday : public testing::TestWithParam<FormatCase> {};

// The toolkit's own pictures of these locales come out of the rule whole.
TEST_P(LongFormatWithoutWeekday, KeepsDayMonthAndYear) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    EXPECT_EQ(namer::withoutWeekday(locale.dateFormat(QLocale::LongFormat).toStdString()),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, LongFormatWithoutWeekday,
                         testing::Values(FormatCase{"zh_CN", "yyyy年M月d日"},
                                         FormatCase{"en_US", "MMMM d, yyyy"},
                                         FormatCase{"de_DE", "d. MMMM yyyy"},
                                         FormatCase{"C", "d MMMM yyyy"}));

class BirthdayText : public testing::TestWithParam<const char *> {};

// Whatever the locale, the whole date shows: the text fits the field and holds the year, month
// and day of the box's date.
TEST_P(BirthdayText, ShowsTheWholeDate) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    QLocale::setDefault(locale);
    BirthdayBox box;
    QLocale::setDefault(QLocale::system());
    box.setGeometry(68, 84, 107, 20);
    box.setDate(QDate(2026, 9, 28));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QString shown = box.text();
    EXPECT_EQ(shown, locale.toString(QDate(2026, 9, 28), box.displayFormat()));
    for (const QChar field : {u'y', u'M', u'd'})
        EXPECT_TRUE(box.displayFormat().contains(field)) << box.displayFormat().toStdString();
    // The field that shows the text, less the margin a line edit keeps on either side.
    const auto *field = box.findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    EXPECT_LE(box.fontMetrics().horizontalAdvance(shown), field->contentsRect().width() - 4)
        << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, BirthdayText, testing::Values("zh_CN", "en_US", "C"));

}  // namespace
