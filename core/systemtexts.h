#pragma once

#include <string_view>

// The system's own texts as GBK bytes. They are written as escapes because the compiler reads
// sources as UTF-8; each line says the text in a comment.
namespace namer::texts {

// clang-format off
inline constexpr std::string_view missingSurname = "\xC3\xBB\xD3\xD0\xCC\xED\xD0\xB4\xB1\xA6\xB1\xA6\xB5\xC4\xD0\xD5\xCA\xCF.";  // 没有添写宝宝的姓氏.
inline constexpr std::string_view missingSurnameTitle = "\xB3\xF6\xB4\xED\xC0\xB2\xA3\xBA";  // 出错啦：
inline constexpr std::string_view closeButtonTip = "\xB9\xD8\xB1\xD5\xC8\xED\xBC\xFE.";  // 关闭软件.
inline constexpr std::string_view startButtonTip = "\xBF\xAA\xCA\xBC\xC6\xF0\xC3\xFB\xD7\xD6.";  // 开始起名字.
inline constexpr std::string_view fatalHeading = "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!";  // 运行时出错!
inline constexpr std::string_view fatalCodeLabel = "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA";  // 错误代码：
inline constexpr std::string_view fatalMessageLabel = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";  // 错误信息：
inline constexpr std::string_view typeMismatch = "\xCA\xFD\xBE\xDD\xBB\xF2\xCA\xFD\xD7\xE9\xC0\xE0\xD0\xCD\xB2\xBB\xC6\xA5\xC5\xE4";  // 数据或数组类型不匹配
// Between a result name and its meaning, and between the names, as a screen reader hears them.
inline constexpr std::string_view namesSeparator = "\xA3\xAC";  // ，
// "分配 <bytes> 字节内存失败!" in two pieces, around the number.
inline constexpr std::string_view allocationFailedBefore = "\xB7\xD6\xC5\xE4 ";  // 分配
inline constexpr std::string_view allocationFailedAfter = " \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!";  // 字节内存失败!
// clang-format on

}  // namespace namer::texts
