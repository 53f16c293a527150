/*
 * Tests the tooltip facility, a process-wide singleton that keeps one tip text per control.
 * attachTooltip records the text. A ToolTip help event on the control passes the text, the global
 * position and the control to a replaceable presenter. The control's accessible description
 * follows the tip. The fixture installs a presenter that records each showing, so no real tip
 * window appears.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>

#include "qt/tooltips.h"

using namespace Qt::StringLiterals;

namespace {

struct Shown {
    QString text;
    QPoint globalPos;
    QWidget *control;
};

class TooltipFacilityTest : public testing::Test {
protected:
    // The presenter is set before every test because the singleton outlives each fixture.
    void SetUp() override {
        TooltipFacility::instance().setPresenter(
            [this](const QPoint &globalPos, const QString &text, QWidget *control) {
                shown.push_back({text, globalPos, control});
            });
        label = new QLabel(&window);
    }

    void TearDown() override {
        // The recording presenter captures this, which dies with the fixture, so a do-nothing
        // presenter replaces it before the fixture is destroyed.
        TooltipFacility::instance().setPresenter([](const QPoint &, const QString &, QWidget *) {});
    }

    // What hovering over the label makes the facility show; false when it lets the event pass.
    bool hover() {
        // The local point (2, 3) and the global point (102, 203) differ, so the test can tell
        // which one reaches the presenter.
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 3), QPoint(102, 203));
        QCoreApplication::sendEvent(label, &event);
        // Returns true as soon as the presenter has been called at least once.
        return !shown.empty();
    }

    QString description() const {
        return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description);
    }

    QWidget window;
    QLabel *label = nullptr;
    std::vector<Shown> shown;
};

TEST_F(TooltipFacilityTest, ShowsTheTipAtThePointer) {
    attachTooltip(label, u"开始起名字."_s);
    ASSERT_TRUE(hover());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"开始起名字."_s);
    EXPECT_EQ(shown[0].globalPos, QPoint(102, 203));
    EXPECT_EQ(shown[0].control, label);
    EXPECT_EQ(description(), u"开始起名字."_s);
    // The window must carry this attribute so that tips show even when the window is not active.
    EXPECT_TRUE(window.testAttribute(Qt::WA_AlwaysShowToolTips));
}

// As behind a task-modal box on the platform, where the window is disabled and takes no mouse.
TEST_F(TooltipFacilityTest, ShowsNoTipBehindAModalBox) {
    attachTooltip(label, u"开始起名字."_s);
    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 3), QPoint(102, 203));
    EXPECT_TRUE(QCoreApplication::sendEvent(label, &event)) << "the toolkit's own tip would show";
    // While the modal box is open, the facility passes the event on and the presenter is never
    // called.
    EXPECT_TRUE(shown.empty());
    box.close();
    // Once the box is closed, the same hover shows the tip again.
    EXPECT_TRUE(hover());
}

TEST_F(TooltipFacilityTest, ALaterTipReplacesTheEarlierOne) {
    attachTooltip(label, u"秀美"_s);
    attachTooltip(label, u"聪慧 & 温和"_s);
    ASSERT_TRUE(hover());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"聪慧 & 温和"_s);
    EXPECT_EQ(TooltipFacility::instance().tipOf(label), u"聪慧 & 温和"_s);
    EXPECT_EQ(description(), u"聪慧 & 温和"_s);
}

TEST_F(TooltipFacilityTest, TheEmptyTipRemovesIt) {
    attachTooltip(label, u"秀美"_s);
    // Attaching an empty text removes the tip instead of storing an empty one.
    attachTooltip(label, QString());
    EXPECT_FALSE(hover());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(TooltipFacility::instance().tipOf(label), QString());
    EXPECT_EQ(description(), QString());
}

TEST_F(TooltipFacilityTest, ANullControlIsIgnored) {
    attachTooltip(nullptr, u"秀美"_s);
    EXPECT_EQ(TooltipFacility::instance().tipOf(nullptr), QString());
}

TEST_F(TooltipFacilityTest, ForgetsAControlThatIsGone) {
    // The tip is attached to a control that is then deleted, and the facility is asked about that
    // control's old address afterwards.
    auto *gone = new QLabel(&window);
    attachTooltip(gone, u"秀美"_s);
    const QWidget *address = gone;
    delete gone;
    // A control created later at the same address must not inherit the tip.
    EXPECT_EQ(TooltipFacility::instance().tipOf(address), QString());
}

}  // namespace
