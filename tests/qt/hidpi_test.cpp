// Run at several scale factors (QT_SCALE_FACTOR): every one-pixel border line of the window is
// drawn, on all four sides, in at least one full row or column of device pixels, and the close
// image stands centred on its face.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QTest>
#include <QWidget>

#include "core/windowdesign.h"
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
    EXPECT_TRUE(darkLine(image, false, image.width() - 1)) << "right";
}

INSTANTIATE_TEST_SUITE_P(Controls, BorderLines,
                         testing::Values(BorderCase{"超级按钮1"}, BorderCase{"图片框1"},
                                         BorderCase{"标签5"}),
                         [](const testing::TestParamInfo<BorderCase> &info) {
                             return std::to_string(info.index);
                         });

// The device pixels that a fill of the logical rectangle rect paints at ratio: the painter rounds
// each edge to the nearest device pixel's edge, a half upwards.
QRect devicePixelsOf(const QRectF &rect, qreal ratio) {
    const auto first = [ratio](qreal edge) {
        return static_cast<int>(std::floor(edge * ratio + 0.5));
    };
    const QPoint topLeft(first(rect.left()), first(rect.top()));
    const QPoint end(first(rect.right()), first(rect.bottom()));
    return QRect(topLeft, end - QPoint(1, 1));
}

// True when one whole row (along, Qt::Horizontal) or column (Qt::Vertical) of band is dark.
bool darkLineIn(const QImage &image, const QRect &band, Qt::Orientation along) {
    const bool rows = along == Qt::Horizontal;
    for (int line = rows ? band.top() : band.left(); line <= (rows ? band.bottom() : band.right());
         ++line) {
        bool dark = true;
        for (int i = rows ? band.left() : band.top();
             dark && i <= (rows ? band.right() : band.bottom()); ++i)
            dark = (rows ? image.pixelColor(i, line) : image.pixelColor(line, i)).lightness() <= 80;
        if (dark)
            return true;
    }
    return false;
}

// The four sides of a one-pixel box around place (in logical pixels), each between the corners.
struct BoxSide {
    const char *name;
    QRectF line;
    Qt::Orientation along;
};
std::array<BoxSide, 4> sidesOf(const QRectF &place) {
    const QSizeF across(place.width() - 2, 1);
    const QSizeF down(1, place.height() - 2);
    return {
        BoxSide{"top", {place.topLeft() + QPointF(1, 0), across}, Qt::Horizontal},
        BoxSide{"bottom", {QPointF(place.left() + 1, place.bottom() - 1), across}, Qt::Horizontal},
        BoxSide{"left", {place.topLeft() + QPointF(0, 1), down}, Qt::Vertical},
        BoxSide{"right", {QPointF(place.right() - 1, place.top() + 1), down}, Qt::Vertical}};
}

// Each one-pixel box shows on all four sides where its control stands in the window, which at
// some scales is a fraction of a device pixel: the window's own border (the picture box's, with
// the close button in its corner), the start button's and the result labels'.
TEST(BoxesInTheWindow, ShowEverySide) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.findChild<QWidget *>(u"分组框3"_s)->show();
    const QImage image = window.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    std::vector<std::string> boxed{"图片框1", "超级按钮1"};
    for (int slot = 1; slot <= namer::resultSlotCount; ++slot)
        boxed.push_back(namer::design::resultLabelName(slot));
    for (const std::string &name : boxed) {
        const QWidget *control = window.findChild<QWidget *>(QString::fromStdString(name));
        const QRectF place(control->mapTo(&window, QPoint(0, 0)), control->size());
        for (const BoxSide &side : sidesOf(place)) {
            EXPECT_TRUE(darkLineIn(image, devicePixelsOf(side.line, ratio), side.along))
                << name << " " << side.name;
        }
    }
}

// The colour of the device pixel in the middle of a logical line of the window.
QColor middleOf(const QImage &image, const QRectF &line) {
    return image.pixelColor(devicePixelsOf(line, image.devicePixelRatio()).center());
}

class SunkenEdge : public testing::TestWithParam<const char *> {};

// An edit box or the date box stands in a sunken edge two lines deep: along the top and the left
// both lines are darker than their partners along the bottom and the right, and neither is the
// box's field.
TEST_P(SunkenEdge, IsTwoLinesDarkAboveAndLightBelow) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QWidget *box = window.findChild<QWidget *>(QString::fromUtf8(GetParam()));
    const QImage image = window.grab().toImage();
    const QRectF place(box->mapTo(&window, QPoint(0, 0)), box->size());
    const QColor field = middleOf(image, QRectF(place.center(), QSizeF(1, 1)));
    for (int depth = 0; depth < 2; ++depth) {
        SCOPED_TRACE(depth);
        const QRectF line = place.adjusted(depth, depth, -depth, -depth);
        for (const auto &[dark, light] : {std::pair{sidesOf(line)[0], sidesOf(line)[1]},
                                          std::pair{sidesOf(line)[2], sidesOf(line)[3]}}) {
            const QColor above = middleOf(image, dark.line);
            const QColor below = middleOf(image, light.line);
            EXPECT_LT(above.lightness(), below.lightness())
                << dark.name << " against " << light.name;
            EXPECT_NE(above, field) << dark.name;
            EXPECT_NE(below, field) << light.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, SunkenEdge, testing::Values("编辑框1", "编辑框4", "日期框1"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::to_string(info.index);
                         });

class GroupCaption : public testing::TestWithParam<const char *> {};

// A group's caption stands clear of its frame's left line: between the line (two etched columns)
// and the caption's first ink lies at least one column of the group's own colour.
TEST_P(GroupCaption, KeepsClearOfTheFramesLeftLine) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *group = window.findChild<QWidget *>(QString::fromUtf8(GetParam()));
    const QImage image = group->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The caption's rows: above the group's first control.
    const int rows = static_cast<int>(group->fontMetrics().height() * ratio);
    int firstInk = image.width();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 50)
                firstInk = std::min(firstInk, x);
        }
    }
    ASSERT_LT(firstInk, image.width()) << "no caption";
    EXPECT_GE(firstInk, static_cast<int>(std::ceil(3 * ratio)));
}

// The group's etched frame runs along the group's own edges, the caption inside below its top
// line, whatever height the toolkit's style gives the caption: the outer line is darker than the
// group's inside along the top and the left, and lighter along the bottom and the right.
TEST_P(GroupCaption, FrameRunsAlongTheGroupsEdges) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QWidget *group = window.findChild<QWidget *>(QString::fromUtf8(GetParam()));
    const QImage image = window.grab().toImage();
    const QRectF place(group->mapTo(&window, QPoint(0, 0)), group->size());
    // Between the frame's left line and the first control's caption.
    const int inside =
        middleOf(image, QRectF(QPointF(place.left() + 3, place.center().y()), QSizeF(1, 1)))
            .lightness();
    const std::array<BoxSide, 4> sides = sidesOf(place);
    EXPECT_LT(middleOf(image, sides[0].line).lightness(), inside) << sides[0].name;
    EXPECT_GT(middleOf(image, sides[1].line).lightness(), inside) << sides[1].name;
    EXPECT_LT(middleOf(image, sides[2].line).lightness(), inside) << sides[2].name;
    EXPECT_GT(middleOf(image, sides[3].line).lightness(), inside) << sides[3].name;
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupCaption, testing::Values("分组框1", "分组框2"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::to_string(info.index);
                         });

// The title's black shadow, 2 pixels right of and below the white caption, shows whole: its last
// column and its last row stand that far beyond the caption's own, inside the label.
TEST(Title, ShowsItsShadowWhole) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QWidget *title = window.findChild<QWidget *>(u"透明标签2"_s);
    const QImage whole = window.grab().toImage();
    const qreal ratio = whole.devicePixelRatio();
    const QImage image = whole.copy(
        devicePixelsOf(QRectF(title->mapTo(&window, QPoint(0, 0)), title->size()), ratio));
    QPoint lastWhite(-1, -1);
    QPoint lastShadow(-1, -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            QPoint &last = colour.lightness() < 60 ? lastShadow : lastWhite;
            if (colour.lightness() < 60 ||
                std::min({colour.red(), colour.green(), colour.blue()}) > 235)
                last = QPoint(std::max(last.x(), x), std::max(last.y(), y));
        }
    }
    ASSERT_GE(lastWhite.x(), 0) << "no caption";
    const int offset = static_cast<int>(std::floor(namer::design::titleShadowOffset * ratio));
    EXPECT_GE(lastShadow.x(), lastWhite.x() + offset) << "last column cut";
    EXPECT_GE(lastShadow.y(), lastWhite.y() + offset) << "last row cut";
}

// The close image stands centred on its face: the face left over on each side differs by at
// most one device pixel, and the picture's red reaches its full size.
TEST(CloseImage, IsCentredOnItsFace) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.findChild<QWidget *>(u"按钮2"_s)->grab().toImage();
    const auto red = [](QColor colour) {
        return colour.red() > colour.green() + 60 && colour.red() > colour.blue() + 60;
    };
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (red(image.pixelColor(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, 0) << "no red on the face";
    const int leftOver = image.width() - (right - left + 1);
    const int leftOverDown = image.height() - (bottom - top + 1);
    EXPECT_LE(std::abs(left - (image.width() - 1 - right)), 1) << left << ".." << right;
    EXPECT_LE(std::abs(top - (image.height() - 1 - bottom)), 1) << top << ".." << bottom;
    // 23 of the face's 24 pixels, in device pixels: at most two device pixels are left over.
    const qreal ratio = image.devicePixelRatio();
    EXPECT_LE(leftOver, std::ceil(ratio) + 1);
    EXPECT_LE(leftOverDown, std::ceil(ratio) + 1);
}

}  // namespace
