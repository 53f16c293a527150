#include <gtest/gtest.h>

#include <climits>

#include <QLabel>

#include "core/windowdesign.h"
#include "qt/statusbar.h"

using namespace Qt::StringLiterals;

namespace {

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
    int left = 0;
    for (std::size_t part = 0; part < labels.size(); ++part) {
        SCOPED_TRACE(part);
        const namer::design::StatusPart &designed = namer::design::statusParts()[part];
        EXPECT_EQ(labels[part]->geometry(), QRect(left, 0, designed.width, 20));
        left += designed.width;
        EXPECT_EQ(labels[part]->frameShadow() == QFrame::Sunken &&
                      labels[part]->frameShape() == QFrame::Panel,
                  designed.sunken);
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
    for (int i = 0; i < StatusBar::partCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i]->text(), i == part ? u"2012年12月7日"_s : before[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(PartNumbers, SetPartText,
                         testing::Values(INT_MIN, -1, 0, 1, 3, 5, 6, INT_MAX));

}  // namespace
