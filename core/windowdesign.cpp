/*
 * Builds the window's control table once and hands it out as a read-only span. The table is a
 * fixed list, then a grid of result labels generated by slot, then three controls appended after
 * them. findControl walks that span, and the status-bar parts are built once in the same way. The
 * table's order is both the order in which front ends create the controls and the Tab order, so
 * moving or inserting an entry changes both.
 */
#include "core/windowdesign.h"

#include <iterator>
#include <vector>

#include "productinfo.h"

namespace namer::design {

namespace {

// Takes its arguments in the order of Rect's fields (left, top, width, height), so each table row
// reads like the rectangle it makes.
constexpr Rect at(int left, int top, int width, int height) {
    return {left, top, width, height};
}

std::vector<Control> designedControls() {
    // These constants name the trailing Control fields (visible, enabled, checked, tabStop).
    // Visible and enabled default to true, so passing hidden or disabled is what turns them off.
    constexpr bool hidden = false;
    constexpr bool disabled = false;
    constexpr bool checked = true;
    constexpr bool tabStop = true;
    // Each parent comes before the controls that name it. 分组框3 is the last fixed row, so the loop
    // below adds its labels after it.
    std::vector<Control> table = {
        // clang-format off
        {"图片框1", Kind::pictureBox, "", at(0, 0, windowWidth, windowHeight), ""},
        {"状态条1", Kind::statusBar, "", at(1, 387, 621, 20), ""},
        {"透明标签2", Kind::transparentLabel, "图片框1", at(196, 10, 368, 47), "Tavelin宝宝起名软件"},
        {"分组框1", Kind::groupBox, "图片框1", at(255, 90, 182, 118), "宝宝资料："},
        {"标签1", Kind::label, "分组框1", at(21, 20, 48, 24), "宝宝姓："},
        {"编辑框1", Kind::editBox, "分组框1", at(69, 22, 71, 20), "", true, true, false, tabStop, "标签1"},
        {"标签2", Kind::label, "分组框1", at(8, 51, 58, 24), "宝宝性别："},
        {"单选框1", Kind::radioButton, "分组框1", at(70, 53, 31, 24), "男", true, true, checked, tabStop},
        {"单选框2", Kind::radioButton, "分组框1", at(108, 53, 31, 24), "女", true, true, false, tabStop},
        {"标签3", Kind::label, "分组框1", at(8, 83, 58, 24), "宝宝生日："},
        {"日期框1", Kind::dateBox, "分组框1", at(68, 84, 107, 20), "", true, true, false, tabStop, "标签3"},
        {"分组框2", Kind::groupBox, "图片框1", at(437, 90, 168, 118), "起名选择："},
        {"选择框1", Kind::checkBox, "分组框2", at(11, 20, 70, 24), "取单字名", true, true, checked, tabStop},
        {"选择框3", Kind::checkBox, "分组框2", at(91, 20, 70, 24), "五行风水", true, true, false, tabStop},
        {"选择框2", Kind::checkBox, "分组框2", at(11, 50, 70, 24), "取双字名", true, true, false, tabStop},
        {"选择框4", Kind::checkBox, "分组框2", at(91, 49, 70, 24), "易经八卦", true, true, false, tabStop},
        {"标签4", Kind::label, "分组框2", at(10, 82, 72, 24), "指定中间字："},
        {"编辑框4", Kind::editBox, "分组框2", at(86, 84, 70, 20), "", true, disabled, false, tabStop, "标签4"},
        {"分组框3", Kind::groupBox, "图片框1", at(255, 247, 350, 135), "", hidden},
        // clang-format on
    };
    // Slots fill each column top to bottom. Slot 1 gives column 0, row 0, at (6, 13); slot 5 gives
    // (5-1)/4 = 1 and (5-1)%4 = 0, at (75, 13); slot 20 gives column 4, row 3, at (282, 104).
    for (int32_t slot = 1; slot <= resultSlotCount; ++slot) {
        const auto column = static_cast<size_t>((slot - 1) / std::ssize(resultRowTops));
        const auto row = static_cast<size_t>((slot - 1) % std::ssize(resultRowTops));
        table.push_back({resultLabelName(slot), Kind::resultLabel, "分组框3",
                         at(resultColumnLefts[column], resultRowTops[row], 63, 24), ""});
    }
    // After the results, so that the start button lies over the result group's top edge.
    const Control last[] = {
        // clang-format off
        {"超级按钮1", Kind::flatButton, "图片框1", at(282, 211, 300, 40), "开 始 起 名", true, true, false, tabStop},
        {"超级链接框1", Kind::hyperlink, "图片框1", at(66, 355, 139, 17), hyperlinkText()},
        {"按钮2", Kind::imageButton, "图片框1", at(598, 0, 24, 24), "", true, true, false, tabStop},
        // clang-format on
    };
    // Appending keeps these three controls last, in both creation order and Tab order.
    table.insert(table.end(), std::begin(last), std::end(last));
    return table;
}

}  // namespace

// Built on the first call only. The span points into a static vector, so it stays valid for the
// rest of the program.
std::span<const Control> controls() {
    static const std::vector<Control> table = designedControls();
    return table;
}

// A linear search that returns the first control with this name. The pointer points into the
// static table, so it never dangles.
const Control *findControl(std::string_view name) {
    for (const Control &designed : controls()) {
        if (designed.name == name)
            return &designed;
    }
    return nullptr;
}

// Adds 4 to the slot, so slot 1 gives 标签5 and slot 20 gives 标签24. The slot is not range-checked.
std::string resultLabelName(int32_t slot) {
    return "标签" + std::to_string(slot + 4);
}

// The widths add up to 66+100+66+200+105+83 = 620 pixels, within the status bar's 621. Only the
// last two parts are sunken.
const std::array<StatusPart, statusPartCount> &statusParts() {
    static const std::array<StatusPart, statusPartCount> parts{{
        {66, false, "当前日期："},
        {100, false, ""},
        {66, false, "当前时间："},
        {200, false, ""},
        {105, true, "公司：Tavelin软件"},
        {83, true, "作者：" + std::string(authorName())},
    }};
    return parts;
}

std::string_view authorName() {
    return product::authorName;
}

std::string_view makerAddress() {
    return product::makerAddress;
}

std::string_view makerHomePage() {
    return product::makerHomePage;
}

std::string_view programVersion() {
    return product::version;
}

// The hyperlink's caption is a fixed prefix followed by the maker's address.
std::string hyperlinkText() {
    return "Tavelin软件：" + std::string(makerAddress());
}

}  // namespace namer::design
