// Run at several scale factors (QT_SCALE_FACTOR): every one-pixel border line of the window is
// drawn, on all four sides, in at least one full row or column of device pixels.
#include <gtest/gtest.h>

#include <ostream>

#include <QImage>
#include <QTest>
#include <QWidget>

#include "qt/mainwindow.h"

using namespace Qt::StringLiterals;

namespace {

// True when every pixel of the row (or column) is dark.
bool darkLine(const QImage &image, bool row, int index) {
    const int length = row ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QColor colour = row ? image.pixelColor(i, index) : image.pixelColor(index, i);
        if (colour.lightness() > 80)
            return false;
    }
    return true;
}

struct BorderCase {
    const char *control;
    bool right;  // false where a child covers the right side (the close button on the picture)
    friend std::ostream &operator<<(std::ostream &os, const BorderCase &c) {
        return os << c.control;
    }
};

class BorderLines : public testing::TestWithParam<BorderCase> {};

TEST_P(BorderLines, AreDrawnOnEverySide) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget *control = window.findChild<QWidget *>(QString::fromUtf8(GetParam().control));
    ASSERT_NE(control, nullptr);
    control->parentWidget()->show();
    const QImage image = control->grab().toImage();
    EXPECT_TRUE(darkLine(image, true, 0)) << "top";
    EXPECT_TRUE(darkLine(image, true, image.height() - 1)) << "bottom";
    EXPECT_TRUE(darkLine(image, false, 0)) << "left";
    if (GetParam().right) {
        EXPECT_TRUE(darkLine(image, false, image.width() - 1)) << "right";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, BorderLines,
                         testing::Values(BorderCase{"超级按钮1", true},
                                         BorderCase{"图片框1", false}, BorderCase{"标签5", true}),
                         [](const testing::TestParamInfo<BorderCase> &info) {
                             return std::to_string(info.index);
                         });

}  // namespace
