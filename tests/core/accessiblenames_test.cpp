/*
 * Checks that accessibleNameOf names the controls whose captions do not say what they are. An edit
 * box, a label and an unknown control get no name.
 */
#include "core/accessiblenames.h"

#include <gtest/gtest.h>

namespace namer {
namespace {

TEST(AccessibleNames, NameTheControlsWhoseCaptionDoesNotSayWhatTheyAre) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"按钮2", "关闭软件."},         {"分组框3", "起名结果"},   {"单选框1", "宝宝性别： 男"},
        {"单选框2", "宝宝性别： 女"},   {"编辑框1", std::nullopt}, {"标签5", std::nullopt},
        {"没有这个控件", std::nullopt},
    };
    for (const auto &[control, name] : cases)
        EXPECT_EQ(accessibleNameOf(control), name) << control;
}

}  // namespace
}  // namespace namer
