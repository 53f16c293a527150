/*
 * Checks each GBK byte constant in texts against the converter's GBK form of its UTF-8 spelling,
 * so a constant that no longer matches its spelling fails here.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "core/platform/textcodec.h"
#include "core/systemtexts.h"

namespace namer {
namespace {

// The escaped bytes say what their comments say.
TEST(SystemTexts, AreTheirGbkBytes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {texts::missingSurname, "没有添写宝宝的姓氏."},
        {texts::missingSurnameTitle, "出错啦："},
        {texts::closeButtonTip, "关闭软件."},
        {texts::startButtonTip, "开始起名字."},
        {texts::fatalHeading, "运行时出错!"},
        {texts::fatalCodeLabel, "错误代码："},
        {texts::fatalMessageLabel, "错误信息："},
        {texts::typeMismatch, "数据或数组类型不匹配"},
        {texts::namesSeparator, "，"},
        {texts::allocationFailedBefore, "分配 "},
        {texts::allocationFailedAfter, " 字节内存失败!"},
    };
    for (const auto &[bytes, utf8] : cases) {
        // Streaming utf8 names the failing case in the message.
        EXPECT_EQ(GbkText(bytes), gbkFromUtf8(utf8)) << utf8;
    }
}

}  // namespace
}  // namespace namer
