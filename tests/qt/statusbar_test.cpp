/*
 * Checks the status bar widget against the window design. The bar should have one direct child
 * label per designed part, laid out left to right at the designed widths and 20 pixels high, with
 * a sunken panel wherever the design asks for one, and showing the designed text. setPartText is
 * tried with part numbers both inside and outside the range, to show that only an existing part
 * changes. Each sunken part is then drawn in three fonts and scanned for dark pixels just inside
 * its border.
 */
#include <gtest/gtest.h>

#include <climits>

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "core/windowdesign.h"
#include "qt/statusbar.h"

using namespace Qt::StringLiterals;

namespace {

// Only direct children are collected, and the tests index this vector by part number, so the order
// findChildren returns is taken as the part order.
std::vector<QLabel *> parts(const StatusBar &bar) {
    std::vector<QLabel *> labels;
    for (QLabel *label : bar.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        labels.push_back(label);
    return labels;
}

TEST(StatusBar, HasTheDesignsPartsSideBySide) {
    StatusBar bar;
    const std::vector<QLabel *> labels = parts(bar);
    ASSERT_EQ(labels.size(), namer::design::statusParts().size());
    // left adds up the widths of the parts so far: with designed widths of 100 and 80, the second
    // part is expected at x = 100 and a third at x = 180.
    int left = 0;
    for (std::size_t part = 0; part < labels.size(); ++part) {
        SCOPED_TRACE(part);
        const namer::design::StatusPart &designed = namer::design::statusParts()[part];
        EXPECT_EQ(labels[part]->geometry(), QRect(left, 0, designed.width, 20));
        left += designed.width;
        // A part counts as sunken only when it has both a Panel shape and a Sunken shadow; either
        // one alone compares as false against designed.sunken.
        EXPECT_EQ(labels[part]->frameShadow() == QFrame::Sunken &&
                      labels[part]->frameShape() == QFrame::Panel,
                  designed.sunken);
        // The text must match both through the bar's own accessor and on the label itself.
        EXPECT_EQ(bar.partText(static_cast<int>(part)), QString::fromUtf8(designed.text));
        EXPECT_EQ(labels[part]->text(), QString::fromUtf8(designed.text));
    }
}

class SetPartText : public testing::TestWithParam<int> {};

TEST_P(SetPartText, ChangesOnlyAPartThatExists) {
    StatusBar bar;
    QStringList before;
    for (QLabel *label : parts(bar))
        before << label->text();
    const int part = GetParam();
    bar.setPartText(part, u"2012年12月7日"_s);
    const std::vector<QLabel *> labels = parts(bar);
    // For a part number that matches no index, i == part is never true, so every label must keep
    // the text it had before.
    for (int i = 0; i < StatusBar::partCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i]->text(), i == part ? u"2012年12月7日"_s : before[i]);
    }
}

// The negative numbers and the extremes of int can equal no index, so these rows check that
// out-of-range calls leave every label untouched.
INSTANTIATE_TEST_SUITE_P(PartNumbers, SetPartText,
                         testing::Values(INT_MIN, -1, 0, 1, 3, 5, 6, INT_MAX));

// The fonts that a part's text may be drawn in: the toolkit's default, and the faces that the
// locale makes fontconfig choose for the Latin and the Chinese characters.
class SunkenPartText : public testing::TestWithParam<const char *> {};

// The text of a part with a border keeps a column of the part's own background between its ink
// and the border on either side.
TEST_P(SunkenPartText, StaysInsideItsBorder) {
    StatusBar bar;
    // The empty parameter keeps the bar's default font.
    if (*GetParam() != '\0') {
        QFont font = bar.font();
        font.setFamilies({QString::fromUtf8(GetParam())});
        bar.setFont(font);
    }
    bar.show();
    // The bar is shown and exposed first so that the labels have their real geometry and fonts
    // when they are grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    for (int part = 0; part < StatusBar::partCount; ++part) {
        if (!namer::design::statusParts()[static_cast<std::size_t>(part)].sunken)
            continue;
        QLabel *label = parts(bar)[static_cast<std::size_t>(part)];
        const QImage image = label->grab().toImage();
        // The grab is in device pixels, so the frame width, which is in logical pixels, is scaled:
        // a frame width of 1 at ratio 2 means column 2 is checked.
        const int ratio = static_cast<int>(image.devicePixelRatio());
        const auto inkIn = [&image](int column) {
            // The top two and bottom two rows are skipped so that the horizontal border lines are
            // not mistaken for ink.
            for (int y = 2; y < image.height() - 2; ++y) {
                // Any pixel with a lightness below 100 on the 0–255 scale counts as ink.
                if (image.pixelColor(column, y).lightness() < 100)
                    return true;
            }
            return false;
        };
        // This is the first column inside the frame on each side: with a frame width of 1 at ratio
        // 1, columns 1 and width − 2 are checked.
        const int inside = label->frameWidth() * ratio;
        EXPECT_FALSE(inkIn(inside)) << "part " << part << " touches its left border";
        EXPECT_FALSE(inkIn(image.width() - 1 - inside))
            << "part " << part << " touches its right border: " << label->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, SunkenPartText,
                         testing::Values("", "DejaVu Sans", "WenQuanYi Micro Hei"));

}  // namespace
