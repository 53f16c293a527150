// What a screen reader learns of the window: labels tied to their boxes, a named result group,
// and the names of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "qt/mainwindow.h"
#include "tests/qt/namingcheck.h"

using namespace Qt::StringLiterals;

namespace {

class ScreenReader : public testing::Test {
protected:
    void SetUp() override { showActiveWithLists(window, folder); }
    QWidget *control(const QString &name) const { return window.findChild<QWidget *>(name); }
    QAccessibleInterface *accessible(const QString &name) const {
        return QAccessible::queryAccessibleInterface(control(name));
    }

    void runNames() {
        window.findChild<QLineEdit *>(u"编辑框1"_s)->setText(u"李"_s);
        QTest::mouseClick(control(u"超级按钮1"_s), Qt::LeftButton);
    }
    // The group's description: the twenty names in reading order, row by row from the top,
    // each row from left to right.
    void expectNamesDescribed() const {
        const QString description = accessible(u"分组框3"_s)->text(QAccessible::Description);
        std::vector<const QLabel *> labels;
        for (int slot = 0; slot < 20; ++slot)
            labels.push_back(window.findChild<QLabel *>(u"标签"_s + QString::number(slot + 5)));
        std::ranges::sort(labels, [](const QLabel *a, const QLabel *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        QStringList names;
        for (const QLabel *label : labels)
            names.append(label->text());
        EXPECT_EQ(description.split(u'，'), names);
    }

    QTemporaryDir folder;
    MainWindow window;
};

TEST_F(ScreenReader, LabelsAreTiedToTheirBoxes) {
    const struct {
        QString label;
        QString box;
    } pairs[] = {
        {u"标签1"_s, u"编辑框1"_s}, {u"标签3"_s, u"日期框1"_s}, {u"标签4"_s, u"编辑框4"_s}};
    for (const auto &pair : pairs) {
        SCOPED_TRACE(pair.box.toStdString());
        // The group around a box labels it too.
        bool labelled = false;
        for (const auto &[other, relation] : accessible(pair.box)->relations(QAccessible::Label))
            labelled = labelled || other->object() == control(pair.label);
        EXPECT_TRUE(labelled);
    }
}

TEST_F(ScreenReader, TheResultGroupIsNamedAndDescribesTheNames) {
    EXPECT_EQ(accessible(u"分组框3"_s)->text(QAccessible::Name), u"起名结果"_s);
    window.setScreenReaderQuery([] { return true; });
    runNames();
    expectNamesDescribed();
}

// Without a reader the names are not joined (with a long surname they come to megabytes); a
// reader that starts later finds them all the same.
TEST_F(ScreenReader, AReaderThatStartsAfterARunLearnsItsNames) {
    window.setScreenReaderQuery([] { return false; });
    runNames();
    EXPECT_EQ(accessible(u"分组框3"_s)->text(QAccessible::Description), QString());
    QAccessible::setActive(true);
    expectNamesDescribed();
    QAccessible::setActive(false);
}

// With a screen reader the focus moves to the results, which makes it speak their name and
// description; without one it stays on the start button, so the keyboard can run again at once.
TEST_F(ScreenReader, TheFocusMovesToTheResultsOnlyForAScreenReader) {
    for (const bool listening : {false, true}) {
        window.setScreenReaderQuery([listening] { return listening; });
        control(u"超级按钮1"_s)->setFocus();
        runNames();
        EXPECT_EQ(QApplication::focusWidget(), control(listening ? u"分组框3"_s : u"超级按钮1"_s))
            << listening;
    }
}

// A screen reader takes a caret move in a box for the focus arriving there and then says nothing
// of the focus itself. The toolkit reports a caret move together with its signal, so the first
// Tab into an empty box must move no caret, or the box's label is never spoken.
TEST_F(ScreenReader, AnEditBoxsFirstFocusMovesNoCaret) {
    QTest::mouseClick(control(u"选择框2"_s), Qt::LeftButton);
    for (const QString &name : {u"编辑框1"_s, u"编辑框4"_s}) {
        SCOPED_TRACE(name.toStdString());
        auto *box = window.findChild<QLineEdit *>(name);
        ASSERT_TRUE(box->isEnabled());
        control(u"选择框2"_s)->setFocus();
        int caretMoves = 0;
        const QMetaObject::Connection counting =
            QObject::connect(box, &QLineEdit::cursorPositionChanged, [&] { ++caretMoves; });
        box->setFocus(Qt::TabFocusReason);
        QObject::disconnect(counting);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(caretMoves, 0);
    }
}

}  // namespace
