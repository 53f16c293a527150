#include <cstdlib>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include "qt/picturebox.h"
#include "qt/pictures.h"

namespace {

const QColor panelColour(232, 178, 46);

testing::AssertionResult near(const QImage &image, int x, int y, const QColor &expected,
                              int tolerance) {
    const QColor actual = image.pixelColor(x, y);
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << actual.name().toStdString()
           << ", expected about " << expected.name().toStdString();
}

TEST(BackgroundPicture, IsPlainPanelColourWhereTheControlsStand) {
    const QImage picture = backgroundPicture();
    ASSERT_EQ(picture.size(), QSize(999, 643));
    // In picture pixels: the controls from 255 of the 621 client pixels on, and the title
    // label at (196, 10) 368 x 47, which lets the picture show through.
    const QRect controls(411, 0, 588, 643);
    const QRect title(316, 16, 592, 75);
    for (const QRect &area : {controls, title}) {
        for (int y = area.top(); y <= area.bottom(); y += 7) {
            for (int x = area.left(); x <= area.right(); x += 7) {
                ASSERT_TRUE(near(picture, x, y, panelColour, 10));
            }
        }
    }
}

TEST(BackgroundPicture, HasBlackCharactersOutlinedInWhiteOnTheLeft) {
    const QImage picture = backgroundPicture();
    ASSERT_FALSE(picture.isNull());
    int black = 0;
    int white = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < 411; ++x) {
            const int lightness = picture.pixelColor(x, y).lightness();
            black += lightness < 30 ? 1 : 0;
            white += lightness > 235 ? 1 : 0;
        }
    }
    // Two characters of about 190 pixels: thousands of pixels each way.
    EXPECT_GT(black, 5000);
    EXPECT_GT(white, 2000);
}

TEST(BackgroundPicture, IsDecodedAtTheLeastEighthThatCoversTheSizeShown) {
    const struct {
        QSize shownAt;
        QSize decoded;
    } cases[] = {
        {QSize(), QSize(999, 643)},           // no size given: in full
        {QSize(621, 406), QSize(750, 483)},   // the window's client area: 5/8 is 402 high
        {QSize(625, 402), QSize(625, 402)},   // exactly 5/8
        {QSize(1200, 700), QSize(999, 643)},  // larger than the picture: in full
        {QSize(100, 50), QSize(125, 81)},     // 1/8 is the least scale
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.shownAt.width() << " x " << c.shownAt.height());
        EXPECT_EQ(backgroundPicture(c.shownAt).size(), c.decoded);
    }
}

// A picture decoded for a screen less dense than the one it is shown on is decoded anew, once, at
// the size shown; one with pixels enough is only stretched.
TEST(PictureBoxOnADenserScreen, DecodesThePictureAnewOnce) {
    for (const int decodedWidth : {1000, 10}) {
        SCOPED_TRACE(decodedWidth);
        PictureBox box;
        box.resize(102, 52);
        std::vector<QSize> asked;
        QImage decoded(decodedWidth, decodedWidth / 2, QImage::Format_RGB32);
        decoded.fill(Qt::red);
        box.setImage(decoded, [&asked](QSize size) {
            asked.push_back(size);
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::red);
            return image;
        });
        box.grab();
        box.grab();
        const QSize shown = (QSizeF(100, 50) * box.devicePixelRatioF()).toSize();
        EXPECT_EQ(asked,
                  decodedWidth < shown.width() ? std::vector<QSize>{shown} : std::vector<QSize>{});
    }
}

// Once shown, a box with a decoder keeps only the stretched picture: resized within the picture's
// pixels, it decodes the picture again at the size it had. Without a decoder the picture is kept
// and only stretched anew.
TEST(PictureBoxResized, ShowsThePictureStretchedToTheNewSize) {
    const struct {
        const char *what;
        QSize resizedTo;
        bool withDecoder;
    } cases[] = {
        {"smaller, decoded again", QSize(82, 42), true},
        {"larger, decoded again", QSize(202, 102), true},
        {"smaller, kept", QSize(82, 42), false},
        {"larger, kept", QSize(202, 102), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PictureBox box;
        box.resize(102, 52);
        const QSize decodedSize(400, 200);
        std::vector<QSize> asked;
        QImage decoded(decodedSize, QImage::Format_RGB32);
        decoded.fill(Qt::red);
        std::function<QImage(QSize)> decoder;
        if (c.withDecoder) {
            decoder = [&asked](QSize size) {
                asked.push_back(size);
                QImage image(size, QImage::Format_RGB32);
                image.fill(Qt::red);
                return image;
            };
        }
        box.setImage(decoded, decoder);
        box.grab();
        EXPECT_TRUE(asked.empty());
        box.resize(c.resizedTo);
        const QImage shown = box.grab().toImage();
        EXPECT_EQ(asked, c.withDecoder ? std::vector<QSize>{decodedSize} : std::vector<QSize>{});
        EXPECT_TRUE(near(shown, shown.width() / 2, shown.height() / 2, Qt::red, 0));
        EXPECT_TRUE(near(shown, shown.width() - 2, shown.height() - 2, Qt::red, 0));
    }
}

TEST(ClosePicture, IsARedSquareWithAWhiteDiagonalCross) {
    const QImage picture = closePicture();
    ASSERT_EQ(picture.size(), QSize(23, 23));
    const QColor red(210, 40, 30);
    // Corners and the middle of each edge are red; the middle of an edge is what tells a
    // diagonal cross from an upright one.
    for (const auto &[x, y] :
         {std::pair{2, 2}, {20, 2}, {2, 20}, {20, 20}, {11, 2}, {2, 11}, {20, 11}, {11, 20}}) {
        EXPECT_TRUE(near(picture, x, y, red, 45));
    }
    for (const auto &[x, y] : {std::pair{11, 11}, {8, 8}, {14, 8}, {8, 14}, {14, 14}}) {
        EXPECT_TRUE(near(picture, x, y, Qt::white, 30));
    }
}

TEST(ProgramIcon, HasItsEightSizesWithTransparentCorners) {
    const QIcon icon = programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {128, 96, 72, 64, 48, 32, 24, 16}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(size / 2, size / 2).alpha(), 255);
    }
}

}  // namespace
