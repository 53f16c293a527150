/*
 * Drives the whole naming run through the shown main window, the way a user would, against stores
 * loaded from a temporary folder. The NamingRun fixture loads the lists and catches message boxes
 * before each test. Its helpers find controls by object name and hand off to the naming-check
 * helpers, which pick a mode, start a run and compare the names. Every check then also reads each
 * of the twenty result labels through the accessibility interface and the tooltip facility. Other
 * cases cover surnames that are rare, huge, blank, too short or hold U+0000.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "namingcheck.h"
#include "qt/mainwindow.h"
#include "qt/textbridge.h"
#include "qt/tooltips.h"
#include "tests/core/casename.h"
#include "typing.h"

using namespace Qt::StringLiterals;

namespace {

// Global because the presenter installed in HoveringANameShowsItsMeaning is a captureless lambda;
// that test clears it before use.
std::vector<QString> shownTips;

class NamingRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        loadListsInto(window.stores(), folder.path());
        // Messages are recorded instead of shown, so a test can check the exact text and title,
        // and expectNames can demand that a good run raised none.
        window.setMessageFunction([this](const QString &text, const QString &title) {
            messages.emplace_back(text, title);
        });
        window.show();
    }

    template <typename Control = QWidget>
    Control *control(const QString &name) const {
        return window.findChild<Control *>(name);
    }

    // Slots count from 1, so slot 1 is 标签5 and slot 20 is 标签24.
    QLabel *slotLabel(int slot) const {
        return control<QLabel>(u"标签"_s + QString::number(slot + 4));
    }

    void click(const QString &name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    void chooseMode(const ModeCase &c) { chooseNamingMode(window, c); }
    void startWith(const QString &surname) { startNaming(window, surname); }

    // The slots hold names of the mode drawn from the loaded stores, and screen readers read
    // each name together with its meaning, where it has one.
    void expectNames(const QString &surname, const ModeCase &c) {
        expectNamesFrom(window, window.stores(), surname, c);
        for (int slot = 1; slot <= 20; ++slot) {
            SCOPED_TRACE(slot);
            QLabel *label = slotLabel(slot);
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
            const QString meaning = TooltipFacility::instance().tipOf(label);
            // With a meaning of, say, M, a label reading X must be spoken as X，M; without one, as
            // X alone. Either way the description stays empty, so nothing is spoken twice.
            EXPECT_EQ(accessible->text(QAccessible::Name),
                      meaning.isEmpty() ? label->text() : label->text() + u"，"_s + meaning);
            EXPECT_EQ(accessible->text(QAccessible::Description), QString());
        }
        EXPECT_TRUE(messages.empty());
    }

    QTemporaryDir folder;
    MainWindow window;
    std::vector<std::pair<QString, QString>> messages;
};

// Shared by the parameterised suite and the single tests below, so each names the same mode setup.
const ModeCase oneCharacterBoy{"oneCharacterBoy", true, false, {}, Mode::oneCharacter};
const ModeCase featuredGirl{"featuredGirl", false, true, {}, Mode::featured};

class EveryMode : public NamingRun, public testing::WithParamInterface<ModeCase> {};

TEST_P(EveryMode, FillsAllTwentySlots) {
    chooseMode(GetParam());
    startWith(u"李"_s);
    expectNames(u"李"_s, GetParam());
}

// The fixedMiddleGirlWithBlankAndAscii case passes a blank and an ASCII letter as the middle text.
INSTANTIATE_TEST_SUITE_P(
    Modes, EveryMode,
    testing::Values(oneCharacterBoy,
                    ModeCase{"oneCharacterGirl", false, false, {}, Mode::oneCharacter},
                    ModeCase{"fixedMiddleBoy", true, true, u"文"_s, Mode::fixedMiddle},
                    ModeCase{"fixedMiddleGirlWithBlankAndAscii", false, true, u"a "_s,
                             Mode::fixedMiddle},
                    ModeCase{"featuredBoy", true, true, {}, Mode::featured}, featuredGirl),
    CaseName());

// 𠮷 lies outside the Basic Multilingual Plane, so the surname is two UTF-16 units long in the
// QString.
TEST_F(NamingRun, NamesOfARareSurnameKeepIt) {
    chooseMode(featuredGirl);
    startWith(u"𠮷"_s);
    expectNames(u"𠮷"_s, featuredGirl);
}

// The first run leaves meanings as tips; the second, of a mode without meanings, must clear them,
// or expectNames would find stale text appended to the spoken names.
TEST_F(NamingRun, ARunWithoutMeaningsTakesTheEarlierTooltipsAway) {
    chooseMode(featuredGirl);
    startWith(u"王"_s);
    expectNames(u"王"_s, featuredGirl);
    chooseMode(oneCharacterBoy);
    startWith(u"王"_s);
    expectNames(u"王"_s, oneCharacterBoy);
}

TEST_F(NamingRun, EachFeaturedRunReplacesTheTooltips) {
    chooseMode(featuredGirl);
    startWith(u"王"_s);
    startWith(u"欧阳"_s);
    expectNames(u"欧阳"_s, featuredGirl);
}

// slotLabel(7) is 标签11. One ToolTip help event must present exactly one tip, with the same text
// the facility reports for that label.
TEST_F(NamingRun, HoveringANameShowsItsMeaning) {
    shownTips.clear();
    TooltipFacility::instance().setPresenter(
        [](const QPoint &, const QString &text, QWidget *) { shownTips.push_back(text); });
    chooseMode(featuredGirl);
    startWith(u"王"_s);
    QLabel *label = slotLabel(7);
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(label, &hover);
    ASSERT_EQ(shownTips.size(), 1u);
    EXPECT_EQ(shownTips.front(), TooltipFacility::instance().tipOf(label));
}

// A pasted surname is kept whole however long it is, and the run still takes a moment only.
TEST_F(NamingRun, AMegabytePasteStaysWholeAndNamesPromptly) {
    const QString surname = QString(512 * 1024, QChar(u'李'));  // 1 MiB as GbkText
    QGuiApplication::clipboard()->setText(surname);
    // The surname goes in by a real clipboard paste, so a length limit on the box would show up as
    // a shorter text here.
    auto *surnameBox = control<QLineEdit>(u"编辑框1"_s);
    surnameBox->setFocus();
    surnameBox->paste();
    ASSERT_EQ(surnameBox->text().size(), surname.size());
    QElapsedTimer timer;
    timer.start();
    click(u"超级按钮1"_s);
    // Lets any queued work of the run finish before the elapsed time is read.
    QCoreApplication::processEvents();
    // About 0.2 s on a quiet machine; the bound only tells a prompt run from a stuck one.
    EXPECT_LT(timer.elapsed(), 15000);
    // No mode was chosen, so the window's starting mode is expected to give the same names as
    // oneCharacterBoy.
    expectNames(surname, oneCharacterBoy);
}

// A U+0000 in a paste is dropped; it does not cut off what follows it.
TEST_F(NamingRun, AZeroCharacterInAPasteIsDropped) {
    // After this click the run is expected to match a fixedMiddle case with 文 as the middle
    // character, typed into 编辑框4.
    click(u"选择框2"_s);
    control<QLineEdit>(u"编辑框1"_s)->insert(u"李\u0000王"_s);
    control<QLineEdit>(u"编辑框4"_s)->insert(u"\u0000文"_s);
    click(u"超级按钮1"_s);
    expectNames(u"李王"_s, ModeCase{"fixedMiddle", true, true, u"文"_s, Mode::fixedMiddle});
    // Shown, copied and spoken without it too.
    EXPECT_EQ(control<QLineEdit>(u"编辑框1"_s)->text(), u"李王"_s);
    for (int slot = 1; slot <= 20; ++slot)
        EXPECT_TRUE(slotLabel(slot)->text().startsWith(u"李王文"_s)) << slot;
}

// typed is entered as the surname, kept is what 编辑框1 must hold afterwards, and accepted says
// whether the run produces names.
struct SurnameCase {
    const char *what;
    QString typed;
    QString kept;
    bool accepted;

    friend std::ostream &operator<<(std::ostream &os, const SurnameCase &c) { return os << c.what; }
};

class Surname : public NamingRun, public testing::WithParamInterface<SurnameCase> {};

TEST_P(Surname, IsTrimmedAndNeedsTwoBytes) {
    const SurnameCase &c = GetParam();
    startWith(c.typed);
    EXPECT_EQ(control<QLineEdit>(u"编辑框1"_s)->text(), c.kept);
    if (c.accepted) {
        expectNames(c.kept, oneCharacterBoy);
        return;
    }
    // A rejected surname gives exactly one message, leaves the result group 分组框3 hidden and leaves
    // all twenty slots empty.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().first, u"没有添写宝宝的姓氏."_s);
    EXPECT_EQ(messages.front().second, u"出错啦："_s);
    EXPECT_TRUE(control(u"分组框3"_s)->isHidden());
    for (int slot = 1; slot <= 20; ++slot)
        EXPECT_EQ(slotLabel(slot)->text(), QString());
}

// Both ASCII and ideographic blanks are trimmed. Of the trimmed surnames, one ASCII letter is
// refused, while one Chinese character or two ASCII letters are accepted.
INSTANTIATE_TEST_SUITE_P(Surnames, Surname,
                         testing::Values(SurnameCase{"empty", {}, {}, false},
                                         SurnameCase{"blanksOnly", u" 　 "_s, {}, false},
                                         SurnameCase{"oneAsciiLetter", u" a "_s, u"a"_s, false},
                                         SurnameCase{"oneChineseBetweenBlanks", u"　李 "_s, u"李"_s,
                                                     true},
                                         SurnameCase{"twoAsciiLetters", u"Li"_s, u"Li"_s, true}),
                         CaseName());

}  // namespace
