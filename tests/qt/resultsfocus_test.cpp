// The result names by keyboard and screen reader, and copying them: walking the twenty names,
// the tip and the spoken text of a focused name, its mark, Ctrl+C and the context menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "qt/mainwindow.h"
#include "qt/tooltips.h"
#include "tests/qt/namingcheck.h"

using namespace Qt::StringLiterals;

namespace {

struct ShownTip {
    QPoint globalPos;
    QString text;
    QWidget *control = nullptr;
};

class ResultsFocus : public testing::Test {
protected:
    void SetUp() override {
        TooltipFacility::instance().setPresenter(
            [this](const QPoint &globalPos, const QString &text, QWidget *control) {
                tips.push_back({globalPos, text, control});
            });
        showActiveWithLists(window, folder);
    }
    void TearDown() override {
        TooltipFacility::instance().setPresenter([](const QPoint &, const QString &, QWidget *) {});
    }

    QWidget *control(const QString &name) const { return window.findChild<QWidget *>(name); }
    QLabel *name(const QString &objectName) const { return window.findChild<QLabel *>(objectName); }
    QWidget *focused() const { return QApplication::focusWidget(); }

    // A two-character run without a middle character: every name has a meaning.
    void runFeatured() {
        chooseNamingMode(window, {"featured", false, true, QString(), Mode::featured});
        startNaming(window, u"欧阳"_s);
    }
    // Sent as the window sends a key to the focused control (QTest knows no menu key).
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(focused(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(focused(), &up);
    }
    // The result labels as the window shows them, row by row, each from left to right.
    std::vector<QLabel *> labelsAsRead() const {
        std::vector<QLabel *> labels;
        for (int slot = 1; slot <= 20; ++slot)
            labels.push_back(name(u"标签"_s + QString::number(slot + 4)));
        std::ranges::sort(labels, [](const QLabel *a, const QLabel *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return labels;
    }
    QMenu *openMenu() const {
        QMenu *menu = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu != nullptr;
        }));
        return menu;
    }
    void choose(QMenu *menu, const QString &command) {
        ASSERT_NE(menu, nullptr);
        const QList<QAction *> actions = menu->actions();
        const auto chosen = std::ranges::find_if(
            actions, [&](const QAction *action) { return action->text() == command; });
        ASSERT_NE(chosen, actions.end()) << command.toStdString();
        (*chosen)->trigger();
        menu->hide();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    }

    QTemporaryDir folder;
    MainWindow window;
    std::vector<ShownTip> tips;
};

// Before a run no name is in the way: Tab goes from the start button to the close button.
TEST_F(ResultsFocus, TabPassesTheResultsUntilARunHasShownNames) {
    const QString before[] = {u"超级按钮1"_s, u"按钮2"_s};
    const QString after[] = {u"超级按钮1"_s, u"标签5"_s, u"按钮2"_s};
    for (int label = 5; label <= 24; ++label)
        EXPECT_EQ(name(u"标签"_s + QString::number(label))->focusPolicy(), Qt::NoFocus);
    control(u"超级按钮1"_s)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), control(before[1]));

    runFeatured();
    control(u"超级按钮1"_s)->setFocus(Qt::TabFocusReason);
    for (const QString &stop : after) {
        EXPECT_EQ(focused()->objectName(), stop);
        press(Qt::Key_Tab);
    }
    for (auto stop = std::rbegin(after); stop != std::rend(after); ++stop) {
        press(Qt::Key_Backtab);
        EXPECT_EQ(focused()->objectName(), *stop);
    }
}

// The grid: 标签5 to 标签8 down the first column, 标签9 to 标签12 down the second, and so on.
TEST_F(ResultsFocus, ArrowKeysWalkTheNamesAndTabOrEscLeaveThem) {
    runFeatured();
    control(u"超级按钮1"_s)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    const struct {
        int key;
        QString reached;
    } steps[] = {
        {Qt::Key_Right, u"标签9"_s}, {Qt::Key_Right, u"标签13"_s}, {Qt::Key_Down, u"标签14"_s},
        {Qt::Key_Left, u"标签10"_s}, {Qt::Key_Up, u"标签9"_s},     {Qt::Key_Up, u"标签9"_s},
        {Qt::Key_End, u"标签24"_s},  {Qt::Key_Right, u"标签24"_s}, {Qt::Key_Home, u"标签5"_s},
        {Qt::Key_Left, u"标签5"_s},  {Qt::Key_Down, u"标签6"_s},
    };
    for (const auto &step : steps) {
        press(step.key);
        EXPECT_EQ(focused()->objectName(), step.reached) << step.key;
    }
    // Right from the end of a row goes on to the start of the next.
    name(u"标签21"_s)->setFocus();
    press(Qt::Key_Right);
    EXPECT_EQ(focused()->objectName(), u"标签6"_s);

    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), control(u"按钮2"_s));
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), name(u"标签6"_s)) << "the names keep the place last walked to";
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), control(u"超级按钮1"_s));
}

TEST_F(ResultsFocus, AFocusedNameShowsItsMeaningAtTheNameAndIsSpokenWithIt) {
    runFeatured();
    QLabel *focusedName = name(u"标签9"_s);
    const QString meaning = TooltipFacility::instance().tipOf(focusedName);
    ASSERT_TRUE(meaning.startsWith(u"含义"_s));
    tips.clear();
    focusedName->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, meaning);
    EXPECT_EQ(tips[0].control, focusedName);
    EXPECT_TRUE(QRect(focusedName->mapToGlobal(QPoint(0, 0)), focusedName->size() + QSize(1, 1))
                    .contains(tips[0].globalPos));

    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(focusedName);
    EXPECT_EQ(spoken->text(QAccessible::Name), focusedName->text() + u"，"_s + meaning);
    EXPECT_EQ(spoken->text(QAccessible::Description), QString()) << "the meaning spoken twice";
    EXPECT_TRUE(spoken->state().focused);

    // A name without a meaning is spoken alone, and shows no tip.
    chooseNamingMode(window, {"oneCharacter", false, false, QString(), Mode::oneCharacter});
    startNaming(window, u"欧阳"_s);
    tips.clear();
    name(u"标签10"_s)->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(name(u"标签10"_s))->text(QAccessible::Name),
              name(u"标签10"_s)->text());
}

TEST_F(ResultsFocus, OnlyTheFocusedNameIsMarked) {
    runFeatured();
    QLabel *marked = name(u"标签12"_s);
    QLabel *neighbour = name(u"标签13"_s);
    marked->setFocus(Qt::OtherFocusReason);
    const QImage focusedLook = marked->grab().toImage();
    const QImage neighbourBeside = neighbour->grab().toImage();
    press(Qt::Key_Escape);
    ASSERT_EQ(focused(), control(u"超级按钮1"_s));
    EXPECT_NE(marked->grab().toImage(), focusedLook);
    EXPECT_EQ(neighbour->grab().toImage(), neighbourBeside);
    marked->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(marked->grab().toImage(), focusedLook);
}

TEST_F(ResultsFocus, CtrlCCopiesTheFocusedName) {
    runFeatured();
    name(u"标签7"_s)->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), name(u"标签7"_s)->text());
}

// The menu comes by the right button, the menu key or Shift+F10; its commands copy the name it
// came for, or the twenty names one a line in reading order.
TEST_F(ResultsFocus, TheContextMenuCopiesOneNameOrAll) {
    runFeatured();
    QLabel *named = name(u"标签11"_s);
    const auto requests = std::vector<std::function<void()>>{
        [&] {
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    named->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(named, &click);
        },
        [&] {
            named->setFocus(Qt::OtherFocusReason);
            press(Qt::Key_Menu);
        },
        [&] {
            named->setFocus(Qt::OtherFocusReason);
            press(Qt::Key_F10, Qt::ShiftModifier);
        },
    };
    QStringList all;
    for (const QLabel *label : labelsAsRead())
        all.append(label->text());
    for (size_t request = 0; request < requests.size(); ++request) {
        SCOPED_TRACE(request);
        QApplication::clipboard()->clear();
        requests[request]();
        QMenu *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        QStringList commands;
        for (const QAction *action : menu->actions())
            commands.append(action->text());
        EXPECT_EQ(commands, (QStringList{u"复制"_s, u"复制全部名字"_s}));
        choose(menu, u"复制"_s);
        EXPECT_EQ(QApplication::clipboard()->text(), named->text());
        requests[request]();
        choose(openMenu(), u"复制全部名字"_s);
        EXPECT_EQ(QApplication::clipboard()->text().split(u'\n'), all);
    }
}

// The names take part in the keyboard's walk, but a left press on one still drags the window.
TEST_F(ResultsFocus, ALeftPressOnANameStillDragsTheWindow) {
    runFeatured();
    QLabel *pressed = name(u"标签14"_s);
    QWindow *handle = window.windowHandle();
    const QPoint press = pressed->mapTo(&window, pressed->rect().center());
    const QPoint offset(30, 20);
    const QPoint start = window.pos();
    const QPoint pointer = handle->mapToGlobal(press + offset);
    QTest::mousePress(handle, Qt::LeftButton, {}, press);
    QTest::mouseMove(handle, press + offset);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(pointer));
    EXPECT_EQ(window.pos(), start + offset);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// With a screen reader the run gives the focus to the group; Tab goes on into the names.
TEST_F(ResultsFocus, TabLeadsFromTheResultGroupIntoTheNames) {
    window.setScreenReaderQuery([] { return true; });
    runFeatured();
    ASSERT_EQ(focused(), control(u"分组框3"_s));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), name(u"标签5"_s));
}

}  // namespace
