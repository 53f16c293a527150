#pragma once

// The control ids of the main window, by which the window dispatches its notifications and a
// test finds its controls. Each kind has its own hundred, so that an id says the control's name:
// 标签7 is label(7), 选择框2 is checkBox(2). None collides with IDOK or IDCANCEL, which the
// dialog keys send and which mean nothing here.
namespace namer::win32::ids {

constexpr int pictureBox = 100;   // 图片框1
constexpr int statusBar = 101;    // 状态条1
constexpr int titleLabel = 102;   // 透明标签2
constexpr int closeButton = 103;  // 按钮2
constexpr int startButton = 104;  // 超级按钮1
constexpr int hyperlink = 105;    // 超级链接框1
constexpr int birthdayBox = 106;  // 日期框1

constexpr int groupBox(int number) {  // 分组框1 to 分组框3
    return 200 + number;
}
constexpr int label(int number) {  // 标签1 to 标签24
    return 300 + number;
}
constexpr int editBox(int number) {  // 编辑框1 and 编辑框4
    return 400 + number;
}
constexpr int radioButton(int number) {  // 单选框1 and 单选框2
    return 500 + number;
}
constexpr int checkBox(int number) {  // 选择框1 to 选择框4
    return 600 + number;
}

// The result labels 标签5 to 标签24 are the slots 1 to 20.
constexpr int resultLabel(int slot) {
    return label(slot + 4);
}

}  // namespace namer::win32::ids
