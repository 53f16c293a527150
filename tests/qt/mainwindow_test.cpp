#include <gtest/gtest.h>

#include <ctime>
#include <ostream>

#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "core/dateformat.h"
#include "core/windowdesign.h"
#include "qt/birthdaybox.h"
#include "qt/look.h"
#include "qt/mainwindow.h"
#include "tests/core/casename.h"
#include "typing.h"

using namespace Qt::StringLiterals;

namespace {

QWidget *control(const QWidget &window, const QString &name) {
    return window.findChild<QWidget *>(name);
}

template <typename Control>
Control *control(const QWidget &window, const QString &name) {
    return window.findChild<Control *>(name);
}

// The caption a control shows, whatever its kind.
QString captionOf(const QWidget *widget) {
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return QString();
}

// The toolkit class that stands for each kind of control.
const char *qtClassOf(namer::design::Kind kind) {
    using Kind = namer::design::Kind;
    switch (kind) {
        case Kind::pictureBox:
            return "PictureBox";
        case Kind::statusBar:
            return "StatusBar";
        case Kind::transparentLabel:
            return "ShadowLabel";
        case Kind::imageButton:
            return "ImageButton";
        case Kind::groupBox:
            return "QGroupBox";
        case Kind::flatButton:
            return "FlatButton";
        case Kind::hyperlink:
            return "Hyperlink";
        case Kind::label:
            return "QLabel";
        case Kind::resultLabel:
            return "ResultLabel";
        case Kind::editBox:
            return "QLineEdit";
        case Kind::radioButton:
            return "QRadioButton";
        case Kind::checkBox:
            return "QCheckBox";
        case Kind::dateBox:
            return "QDateEdit";
    }
    return "";
}

QString fromDesign(std::string_view text) {
    return QString::fromUtf8(text);
}

class MainWindowTest : public testing::Test {
protected:
    MainWindow window;
};

TEST_F(MainWindowTest, IsABorderlessFixedWindowCentredOnThePrimaryScreen) {
    EXPECT_EQ(window.windowTitle(), fromDesign(namer::design::windowTitle));
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::Tool));
    const QSize size(namer::design::windowWidth, namer::design::windowHeight);
    EXPECT_EQ(window.minimumSize(), size);
    EXPECT_EQ(window.maximumSize(), size);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window.pos(), QPoint(screen.left() + (screen.width() - size.width()) / 2,
                                   screen.top() + (screen.height() - size.height()) / 2));
}

TEST_F(MainWindowTest, EveryControlStartsAsDesigned) {
    for (const namer::design::Control &designed : namer::design::controls()) {
        SCOPED_TRACE(designed.name);
        QWidget *widget = control(window, fromDesign(designed.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(qtClassOf(designed.kind)))
            << widget->metaObject()->className();
        const QWidget *parent =
            designed.parent.empty() ? &window : control(window, fromDesign(designed.parent));
        EXPECT_EQ(widget->parentWidget(), parent);
        // Places count from the parent's client area, which inside the picture box begins within
        // its one-pixel border.
        const QPoint origin = designed.parent == "图片框1" ? QPoint(1, 1) : QPoint();
        const namer::design::Rect &place = designed.place;
        // The title's label reaches as far as its shadow does, right and down of its place.
        const int reach = designed.kind == namer::design::Kind::transparentLabel
                              ? namer::design::titleShadowOffset
                              : 0;
        EXPECT_EQ(widget->geometry(),
                  QRect(place.left, place.top, place.width + reach, place.height + reach)
                      .translated(origin));
        EXPECT_EQ(captionOf(widget), fromDesign(designed.text));
        EXPECT_EQ(!widget->isHidden(), designed.visible);
        EXPECT_EQ(widget->isEnabled(), designed.enabled);
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            EXPECT_EQ(button->isChecked(), designed.checked);
        }
        EXPECT_EQ((widget->focusPolicy() & Qt::TabFocus) != 0, designed.tabStop);
    }
}

TEST_F(MainWindowTest, ClockRunsEverySecond) {
    auto *clock = window.findChild<QTimer *>(u"时钟1"_s);
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isActive());
    EXPECT_EQ(clock->interval(), 1000);
}

TEST_F(MainWindowTest, DateBoxShowsTodayWithACalendar) {
    auto *date = control<QDateEdit>(window, u"日期框1"_s);
    EXPECT_EQ(date->date(), QDate::currentDate());
    const std::string shown = date->displayFormat().toStdString();
    const QLocale here;
    EXPECT_TRUE(
        shown == namer::withFourDigitYear(
                     namer::withoutWeekday(here.dateFormat(QLocale::LongFormat).toStdString())) ||
        shown == namer::withFourDigitYear(here.dateFormat(QLocale::ShortFormat).toStdString()))
        << shown;
    EXPECT_TRUE(date->calendarPopup());
    EXPECT_FALSE(date->isReadOnly());
}

TEST_F(MainWindowTest, LabelsShowPlainTextOnOneLine) {
    for (int number = 1; number <= 24; ++number) {
        SCOPED_TRACE(number);
        auto *label = control<QLabel>(window, u"标签"_s + QString::number(number));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_FALSE(label->wordWrap());
        const bool result = number >= 5;
        EXPECT_EQ(label->alignment(),
                  result ? Qt::Alignment(Qt::AlignCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
        EXPECT_EQ(label->frameShape(), result ? QFrame::Box : QFrame::NoFrame);
        EXPECT_EQ(label->lineWidth(), 1);
    }
}

TEST_F(MainWindowTest, PanelControlsMergeIntoTheBackground) {
    const QString panelled[] = {u"标签1"_s,   u"标签9"_s,   u"编辑框1"_s,
                                u"编辑框4"_s, u"单选框2"_s, u"选择框3"_s,
                                u"分组框1"_s, u"分组框3"_s, u"超级链接框1"_s};
    for (const QString &name : panelled) {
        SCOPED_TRACE(name.toStdString());
        const QWidget *widget = control(window, name);
        EXPECT_TRUE(widget->autoFillBackground());
        const QPalette::ColorRole field =
            widget->inherits("QLineEdit") ? QPalette::Base : QPalette::Window;
        EXPECT_EQ(widget->palette().color(field), QColor(panelColour));
    }
    EXPECT_EQ(control(window, u"超级链接框1"_s)->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    EXPECT_EQ(control(window, u"标签1"_s)->palette().color(QPalette::WindowText), Qt::black);
    EXPECT_EQ(control<QLineEdit>(window, u"编辑框1"_s)->alignment(), Qt::AlignCenter);
}

// Inside its frame a group is the panel colour, like the picture around it: no tint.
TEST_F(MainWindowTest, GroupInsidesKeepThePanelColour) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        QString group;
        QPoint inside;  // a spot of the group that no control covers
    } spots[] = {{u"分组框1"_s, {176, 40}}, {u"分组框2"_s, {162, 110}}};
    for (const auto &spot : spots) {
        const QImage image = control(window, spot.group)->grab().toImage();
        EXPECT_EQ(image.pixelColor(spot.inside), QColor(panelColour)) << spot.group.toStdString();
    }
}

// The interface of target, searched from the top of the tree down.
QAccessibleInterface *findAccessible(QAccessibleInterface *from, const QObject *target) {
    if (from->object() == target)
        return from;
    for (int i = 0; i < from->childCount(); ++i) {
        if (QAccessibleInterface *found = findAccessible(from->child(i), target))
            return found;
    }
    return nullptr;
}

// No option caption is cut: its text and its glyphs' ink end inside the button.
TEST_F(MainWindowTest, OptionCaptionsFitBesideTheirBoxes) {
    for (const QString &name :
         {u"选择框1"_s, u"选择框2"_s, u"选择框3"_s, u"选择框4"_s, u"单选框1"_s, u"单选框2"_s}) {
        SCOPED_TRACE(name.toStdString());
        const auto *button = control<QAbstractButton>(window, name);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<const QRadioButton *>(button)
                                                ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_CheckBoxContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        // The glyphs' ink may reach past their advance: neither may pass the button's edge.
        const QFontMetrics metrics = button->fontMetrics();
        EXPECT_LE(room.left() + metrics.horizontalAdvance(button->text()), button->width());
        EXPECT_LE(room.left() + metrics.boundingRect(button->text()).right() + 1, button->width());
    }
}

// A radio button or a check box answers to the whole of its place, for the mouse and for screen
// readers, as a button window does: a click in its far corner toggles it, and its extents are its
// place.
TEST_F(MainWindowTest, OptionButtonsTakeTheirWholePlace) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QString &name :
         {u"单选框1"_s, u"单选框2"_s, u"选择框1"_s, u"选择框2"_s, u"选择框3"_s, u"选择框4"_s}) {
        SCOPED_TRACE(name.toStdString());
        auto *button = control<QAbstractButton>(window, name);
        const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->rect(), QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        if (!button->isChecked()) {
            QTest::mouseClick(button, Qt::LeftButton, {},
                              QPoint(button->width() - 1, button->height() - 1));
            EXPECT_TRUE(button->isChecked());
        }
    }
}

// Every control can be found through the accessibility tree, named by its caption or, for an edit
// box and the date box, by the label in front of it.
TEST_F(MainWindowTest, ControlsAreNamedInTheAccessibilityTree) {
    const struct {
        QString control;
        QString name;
    } expected[] = {
        {u"透明标签2"_s, u"Tavelin宝宝起名软件"_s},
        {u"按钮2"_s, u"关闭软件."_s},
        {u"分组框1"_s, u"宝宝资料："_s},
        {u"超级按钮1"_s, u"开 始 起 名"_s},
        {u"标签1"_s, u"宝宝姓："_s},
        {u"编辑框1"_s, u"宝宝姓："_s},
        {u"单选框2"_s, u"宝宝性别： 女"_s},
        {u"日期框1"_s, u"宝宝生日："_s},
        {u"选择框4"_s, u"易经八卦"_s},
        {u"编辑框4"_s, u"指定中间字："_s},
        {u"超级链接框1"_s, u"Tavelin软件：tavelin.cn"_s},
    };
    window.show();
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(root, nullptr);
    for (const auto &e : expected) {
        SCOPED_TRACE(e.control.toStdString());
        QAccessibleInterface *item = findAccessible(root, control(window, e.control));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(QAccessible::Name), e.name);
    }
}

// A click is a mouse click, Space on the focused box or a screen reader's toggle; a step may also
// type into 编辑框4.
enum class Step { clickOne, clickTwo, dragOffTwo, spaceOnTwo, toggleOne, toggleTwo, typeMiddle };

void toggleByAccessibility(QWidget *box) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

struct InterlockCase {
    const char *what;
    std::vector<Step> steps;
    bool oneChecked;
    bool middleEnabled;
    QString middleText;

    friend std::ostream &operator<<(std::ostream &os, const InterlockCase &c) {
        return os << c.what;
    }
};

class Interlock : public testing::TestWithParam<InterlockCase> {
protected:
    MainWindow window;
};

TEST_P(Interlock, KeepsExactlyOneModeChecked) {
    window.show();
    auto *one = control<QCheckBox>(window, u"选择框1"_s);
    auto *two = control<QCheckBox>(window, u"选择框2"_s);
    auto *middle = control<QLineEdit>(window, u"编辑框4"_s);
    for (Step step : GetParam().steps) {
        switch (step) {
            case Step::clickOne:
                QTest::mouseClick(one, Qt::LeftButton);
                break;
            case Step::clickTwo:
                QTest::mouseClick(two, Qt::LeftButton);
                break;
            case Step::dragOffTwo: {
                // Pressed on the box, released away from it: no click.
                const QPoint away(two->width() + 40, two->height() / 2);
                QTest::mousePress(two, Qt::LeftButton);
                QTest::mouseMove(two, away);
                QTest::mouseRelease(two, Qt::LeftButton, {}, away);
                break;
            }
            case Step::spaceOnTwo:
                two->setFocus();
                QTest::keyClick(two, Qt::Key_Space);
                break;
            case Step::toggleOne:
                toggleByAccessibility(one);
                break;
            case Step::toggleTwo:
                toggleByAccessibility(two);
                break;
            case Step::typeMiddle:
                typeInto(middle, u"中"_s);
                break;
        }
    }
    const InterlockCase &c = GetParam();
    EXPECT_EQ(one->isChecked(), c.oneChecked);
    EXPECT_EQ(two->isChecked(), !c.oneChecked);
    EXPECT_EQ(middle->isEnabled(), c.middleEnabled);
    EXPECT_EQ(middle->text(), c.middleText);
    EXPECT_FALSE(control<QCheckBox>(window, u"选择框3"_s)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(window, u"选择框4"_s)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    ClickSequences, Interlock,
    testing::Values(
        InterlockCase{"checkedOneStaysChecked", {Step::clickOne}, true, false, {}},
        InterlockCase{"twoTakesOver", {Step::clickTwo}, false, true, {}},
        InterlockCase{"aPressDraggedOffTwoIsNoClick", {Step::dragOffTwo}, true, false, {}},
        InterlockCase{"spaceClicksToo", {Step::spaceOnTwo}, false, true, {}},
        InterlockCase{"screenReaderToggleClicksToo", {Step::toggleTwo}, false, true, {}},
        InterlockCase{"screenReaderCannotClearTheCheckedOne",
                      {Step::toggleTwo, Step::typeMiddle, Step::toggleOne, Step::toggleOne},
                      true,
                      false,
                      {}},
        InterlockCase{"checkedTwoKeepsItsText",
                      {Step::clickTwo, Step::typeMiddle, Step::clickTwo},
                      false,
                      true,
                      u"中"_s},
        InterlockCase{"oneEmptiesTheMiddle",
                      {Step::clickTwo, Step::typeMiddle, Step::clickOne},
                      true,
                      false,
                      {}},
        InterlockCase{"typedMiddleIsGoneAfterSwitchingBack",
                      {Step::clickTwo, Step::typeMiddle, Step::clickOne, Step::clickTwo},
                      false,
                      true,
                      {}},
        InterlockCase{"disabledMiddleTakesNoTyping", {Step::typeMiddle}, true, false, {}}),
    CaseName());

TEST_F(MainWindowTest, SettingACheckedStateIsNoClick) {
    control<QCheckBox>(window, u"选择框2"_s)->setChecked(true);
    EXPECT_TRUE(control<QCheckBox>(window, u"选择框1"_s)->isChecked());
    EXPECT_FALSE(control(window, u"编辑框4"_s)->isEnabled());
}

TEST_F(MainWindowTest, SexButtonsExcludeEachOther) {
    window.show();
    auto *boy = control<QAbstractButton>(window, u"单选框1"_s);
    auto *girl = control<QAbstractButton>(window, u"单选框2"_s);
    QTest::mouseClick(girl, Qt::LeftButton);
    EXPECT_TRUE(girl->isChecked());
    EXPECT_FALSE(boy->isChecked());
    QTest::mouseClick(girl, Qt::LeftButton);
    EXPECT_TRUE(girl->isChecked());
    QTest::mouseClick(boy, Qt::LeftButton);
    EXPECT_TRUE(boy->isChecked());
    EXPECT_FALSE(girl->isChecked());
}

enum class Entry { typed, pasted };

struct MiddleBoxCase {
    const char *what;
    Entry entry;
    QString before;
    QString entered;
    QString kept;

    friend std::ostream &operator<<(std::ostream &os, const MiddleBoxCase &c) {
        return os << c.what;
    }
};

class MiddleBoxLimit : public testing::TestWithParam<MiddleBoxCase> {
protected:
    MainWindow window;
};

// Typed into the box after what it holds, or pasted there, the text keeps what fits in four GBK
// bytes: typing refuses a character that does not fit, and a paste longer than the box allows
// keeps what fits, as the platform's edit control does.
TEST_P(MiddleBoxLimit, HoldsAtMostFourGbkBytes) {
    window.show();
    QTest::mouseClick(control<QCheckBox>(window, u"选择框2"_s), Qt::LeftButton);
    auto *middle = control<QLineEdit>(window, u"编辑框4"_s);
    typeInto(middle, GetParam().before);
    if (GetParam().entry == Entry::typed)
        typeInto(middle, GetParam().entered);
    else
        middle->insert(GetParam().entered);
    EXPECT_EQ(middle->text(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    TypedAndPasted, MiddleBoxLimit,
    testing::Values(
        MiddleBoxCase{"twoChinese", Entry::typed, {}, u"中文"_s, u"中文"_s},
        MiddleBoxCase{"thirdChineseRefused", Entry::typed, {}, u"中文字"_s, u"中文"_s},
        MiddleBoxCase{"fifthAsciiRefused", Entry::typed, {}, u"abcde"_s, u"abcd"_s},
        MiddleBoxCase{"mixed", Entry::typed, {}, u"a中文"_s, u"a中"_s},
        MiddleBoxCase{"blank", Entry::typed, {}, u" "_s, u" "_s},
        // Four bytes in GB18030: it fills the box alone.
        MiddleBoxCase{"beyondGbk", Entry::typed, {}, u"𠮷a"_s, u"𠮷"_s},
        MiddleBoxCase{"threeChinesePasted", Entry::pasted, {}, u"中文字"_s, u"中文"_s},
        MiddleBoxCase{"pastedIntoOneChinese", Entry::pasted, u"中"_s, u"文字"_s, u"中文"_s},
        MiddleBoxCase{"asciiPasted", Entry::pasted, u"a"_s, u"bcdef"_s, u"abcd"_s},
        MiddleBoxCase{"halfACharacterDoesNotFit", Entry::pasted, u"abc"_s, u"中"_s, u"abc"_s},
        MiddleBoxCase{"beyondGbkThenMorePasted", Entry::pasted, {}, u"𠮷a"_s, u"𠮷"_s},
        // Four bytes for the mark: the e would fit alone, but not as what was pasted.
        MiddleBoxCase{"markStaysWithItsBase", Entry::pasted, u"ab"_s, u"e\u0301"_s, u"ab"_s}),
    CaseName());

// Fitting a paste costs what fits, not what was pasted: a megabyte is gone at once. The box
// itself takes the first 32,767 characters only, which fitting them one by one took seconds of.
TEST_F(MainWindowTest, AMegabytePasteIntoTheMiddleBoxKeepsTwoCharactersPromptly) {
    window.show();
    QTest::mouseClick(control<QCheckBox>(window, u"选择框2"_s), Qt::LeftButton);
    auto *middle = control<QLineEdit>(window, u"编辑框4"_s);
    QGuiApplication::clipboard()->setText(QString(512 * 1024, QChar(u'李')));  // 1 MiB as GbkText
    middle->setFocus();
    const std::clock_t start = std::clock();
    middle->paste();
    // Processor time, which other programs' load hardly changes: 0.1 s here and about 0.9 s
    // under the sanitizers, against 4 to 9 s (without them) when the whole text was converted
    // again for every character taken off.
    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 3.0);
    EXPECT_EQ(middle->text(), u"李李"_s);
}

struct LineBreakCase {
    const char *what;
    QString box;
    QString before;
    QString pasted;
    QString kept;
    friend std::ostream &operator<<(std::ostream &os, const LineBreakCase &c) {
        return os << c.what;
    }
};

class PastedLines : public testing::TestWithParam<LineBreakCase> {
protected:
    MainWindow window;
};

// Both boxes are one line: of a paste they keep the text up to its first line break, and what
// they held after the cursor stays.
TEST_P(PastedLines, KeepTheFirstLineOnly) {
    window.show();
    QTest::mouseClick(control<QCheckBox>(window, u"选择框2"_s), Qt::LeftButton);
    auto *box = control<QLineEdit>(window, GetParam().box);
    box->setText(GetParam().before);
    box->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(GetParam().pasted);
    box->setFocus();
    box->paste();
    EXPECT_EQ(box->text(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PastedLines,
    testing::Values(
        LineBreakCase{"surnameLf", u"编辑框1"_s, u"张王"_s, u"欧阳\n李"_s, u"张欧阳王"_s},
        LineBreakCase{"surnameCrLf", u"编辑框1"_s, u"张"_s, u"欧阳\r\n李"_s, u"张欧阳"_s},
        LineBreakCase{"surnameFirstLineEmpty", u"编辑框1"_s, u"张"_s, u"\n李"_s, u"张"_s},
        LineBreakCase{"middleLf", u"编辑框4"_s, u"a"_s, u"文\n字"_s, u"a文"_s},
        LineBreakCase{"middleCr", u"编辑框4"_s, u"ab"_s, u"c\rd"_s, u"acb"_s}),
    CaseName());

TEST_F(MainWindowTest, SurnameBoxHasNoLimit) {
    window.show();
    const QString longSurname(300, u'姓');
    auto *surname = control<QLineEdit>(window, u"编辑框1"_s);
    typeInto(surname, longSurname);
    EXPECT_EQ(surname->text(), longSurname);
}

class QuietKey : public testing::TestWithParam<Qt::Key> {
protected:
    MainWindow window;
};

// Esc closes nothing, Enter neither moves the focus nor presses a button, F1 opens no help.
TEST_P(QuietKey, DoesNothing) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *surname = control<QLineEdit>(window, u"编辑框1"_s);
    auto *startButton = control(window, u"超级按钮1"_s);
    typeInto(surname, u"李"_s);
    startButton->setFocus();
    QTest::keyClick(startButton, GetParam());
    QTest::keyClick(&window, GetParam());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(startButton->hasFocus());
    EXPECT_TRUE(control(window, u"分组框3"_s)->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Keys, QuietKey,
                         testing::Values(Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_F1),
                         [](const testing::TestParamInfo<Qt::Key> &info) {
                             return QKeySequence(info.param).toString().toStdString();
                         });

}  // namespace

namespace {

struct DragCase {
    const char *what;
    QString control;
    QPoint at;  // in the control's coordinates
    bool moves;

    friend std::ostream &operator<<(std::ostream &os, const DragCase &c) { return os << c.what; }
};

class SurfaceDrag : public testing::TestWithParam<DragCase> {
protected:
    MainWindow window;
};

// The window moves when pressed on its background, a group box or a label, and on a disabled
// control, whose press goes to what lies behind it; not from a control that takes presses.
TEST_P(SurfaceDrag, MovesTheWindowOnlyFromItsSurface) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const DragCase &c = GetParam();
    const QPoint press = control(window, c.control)->mapTo(&window, c.at);
    const QPoint offset(30, 20);
    const QPoint start = window.pos();
    QWindow *handle = window.windowHandle();
    const QPoint pointer = handle->mapToGlobal(press + offset);

    QTest::mousePress(handle, Qt::LeftButton, {}, press);
    QTest::mouseMove(handle, press + offset);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(pointer));

    EXPECT_EQ(window.pos(), c.moves ? start + offset : start);
}

INSTANTIATE_TEST_SUITE_P(Presses, SurfaceDrag,
                         testing::Values(DragCase{"background", u"图片框1"_s, {100, 300}, true},
                                         DragCase{"groupBox", u"分组框1"_s, {178, 112}, true},
                                         DragCase{"label", u"标签2"_s, {10, 12}, true},
                                         DragCase{
                                             "disabledMiddleBox", u"编辑框4"_s, {35, 10}, true},
                                         DragCase{"surnameBox", u"编辑框1"_s, {35, 10}, false},
                                         DragCase{"title", u"透明标签2"_s, {184, 23}, false},
                                         DragCase{"statusBar", u"状态条1"_s, {300, 10}, false}),
                         CaseName());

}  // namespace
