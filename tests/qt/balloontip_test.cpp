/*
 * Checks BalloonTip against the primary screen's available area. The text shows whole on a single
 * line, whether short, with an ampersand or very long. The tail points exactly at the pointer, and
 * the balloon stays inside the area: it hangs below the pointer, or stands above it near the
 * bottom edge. hideText or an empty text hides it.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QString>

#include "qt/balloontip.h"

namespace {

QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString longestMeaning() {
    // 120 wide characters make a text far longer than the others, which must still not wrap.
    return QString(120, QChar(0x5B9D));  // 宝
}

TEST(BalloonTip, ShowsTheWholeTextOnOneLine) {
    const QPoint pointer = screenArea().topLeft() + QPoint(20, 20);
    for (const QString &text : {QStringLiteral("关闭软件."), QStringLiteral("A & B"),
                                QStringLiteral("Tavelin 宝宝起名 ") + longestMeaning()}) {
        SCOPED_TRACE(text.toStdString());
        BalloonTip balloon;
        balloon.showText(pointer, text);
        ASSERT_TRUE(balloon.isVisible());
        const QFontMetrics metrics(balloon.font());
        const QRect textRect = balloon.textRect();
        EXPECT_GE(textRect.width(), metrics.horizontalAdvance(text));
        EXPECT_GE(textRect.height(), metrics.height());
        // A height below two line spacings leaves room for one line only, so a wrapped text fails
        // here.
        EXPECT_LT(textRect.height(), 2 * metrics.lineSpacing());
        EXPECT_TRUE(balloon.rect().contains(textRect));
    }
}

struct Placement {
    const char *name;
    QPoint pointer;  // from the screen's top left
    bool below;      // whether the balloon hangs below the pointer
};

// Lets GoogleTest show a failing case by its name rather than by its bytes.
void PrintTo(const Placement &placement, std::ostream *out) {
    *out << placement.name;
}

class BalloonPlacement : public testing::TestWithParam<Placement> {};

TEST_P(BalloonPlacement, PointsAtThePointerAndStaysOnTheScreen) {
    const QRect area = screenArea();
    const QPoint pointer = area.topLeft() + GetParam().pointer;
    BalloonTip balloon;
    balloon.showText(pointer, QStringLiteral("开始起名字."));

    // Exact equality: the tail's tip is the pointer's pixel itself, at every placement, the
    // corners included.
    EXPECT_EQ(balloon.tailTip(), pointer);
    EXPECT_TRUE(balloon.geometry().contains(pointer));
    EXPECT_TRUE(area.contains(balloon.geometry()))
        << "balloon at " << balloon.geometry().x() << ", " << balloon.geometry().y();
    if (GetParam().below) {
        EXPECT_EQ(balloon.geometry().top(), pointer.y());
    } else {
        // QRect's bottom is top plus height less one, so the balloon's last row is the pointer's
        // row.
        EXPECT_EQ(balloon.geometry().bottom(), pointer.y());
    }
}

QPoint fromRight(int dx, int y) {
    return QPoint(screenArea().width() - 1 - dx, y);
}

QPoint fromBottom(int x, int dy) {
    return QPoint(x, screenArea().height() - 1 - dy);
}

INSTANTIATE_TEST_SUITE_P(BalloonTip, BalloonPlacement,
                         testing::Values(Placement{"Middle", QPoint(300, 200), true},
                                         Placement{"TopLeftCorner", QPoint(0, 0), true},
                                         Placement{"NearRightEdge", fromRight(3, 200), true},
                                         Placement{"NearBottomEdge", fromBottom(300, 5), false},
                                         Placement{"BottomRightCorner",
                                                   fromRight(0, 0) + fromBottom(0, 0), false},
                                         Placement{"BottomLeftCorner", fromBottom(0, 0), false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(BalloonTip, HidesOnHideTextAndOnEmptyText) {
    BalloonTip balloon;
    balloon.showText(QPoint(100, 100), QStringLiteral("关闭软件."));
    balloon.hideText();
    EXPECT_FALSE(balloon.isVisible());

    // Shown again first, so that the empty text is what hides it, not the hideText before.
    balloon.showText(QPoint(100, 100), QStringLiteral("关闭软件."));
    balloon.showText(QPoint(100, 100), QString());
    EXPECT_FALSE(balloon.isVisible());
}

}  // namespace
