/*
 * Writes the designer's table out again by hand, with the twenty result labels generated from
 * their grid, and holds core's design to it. The design must have the same controls with the same
 * fields and no others, and unique names with each parent made first. The tests also check the tab
 * order, the mapping of result slots to labels, the status bar parts' widths and texts, and the
 * title built from programVersion.
 */
#include "core/windowdesign.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace namer::design {
namespace {

// The window as its designer's table lays it out, written down here once more on purpose: the
// design in core is checked against it, and each front end's window against the design.
struct Row {
    std::string name;
    Kind kind;
    // Empty for a top-level control; otherwise the name of another control in this table.
    std::string parent;
    // Left, top, width and height, as the result labels' {left, top, 63, 24} show.
    Rect place;
    std::string text;
    bool visible;
    bool enabled;
    bool checked;
    bool tabStop;
};

std::vector<Row> designersTable() {
    // The first test finds each row by name, so this order need not match controls(); 按钮2 is
    // fourth here yet is the last tab stop.
    std::vector<Row> rows = {
        // clang-format off
        {"图片框1", Kind::pictureBox, "", {0, 0, 623, 408}, "", true, true, false, false},
        {"状态条1", Kind::statusBar, "", {1, 387, 621, 20}, "", true, true, false, false},
        {"透明标签2", Kind::transparentLabel, "图片框1", {196, 10, 368, 47}, "Tavelin宝宝起名软件", true, true, false, false},
        {"按钮2", Kind::imageButton, "图片框1", {598, 0, 24, 24}, "", true, true, false, true},
        {"分组框1", Kind::groupBox, "图片框1", {255, 90, 182, 118}, "宝宝资料：", true, true, false, false},
        {"分组框2", Kind::groupBox, "图片框1", {437, 90, 168, 118}, "起名选择：", true, true, false, false},
        {"分组框3", Kind::groupBox, "图片框1", {255, 247, 350, 135}, "", false, true, false, false},
        {"超级按钮1", Kind::flatButton, "图片框1", {282, 211, 300, 40}, "开 始 起 名", true, true, false, true},
        {"超级链接框1", Kind::hyperlink, "图片框1", {66, 355, 139, 17}, "Tavelin软件：tavelin.cn", true, true, false, false},
        {"标签1", Kind::label, "分组框1", {21, 20, 48, 24}, "宝宝姓：", true, true, false, false},
        {"编辑框1", Kind::editBox, "分组框1", {69, 22, 71, 20}, "", true, true, false, true},
        {"标签2", Kind::label, "分组框1", {8, 51, 58, 24}, "宝宝性别：", true, true, false, false},
        {"单选框1", Kind::radioButton, "分组框1", {70, 53, 31, 24}, "男", true, true, true, true},
        {"单选框2", Kind::radioButton, "分组框1", {108, 53, 31, 24}, "女", true, true, false, true},
        {"标签3", Kind::label, "分组框1", {8, 83, 58, 24}, "宝宝生日：", true, true, false, false},
        {"日期框1", Kind::dateBox, "分组框1", {68, 84, 107, 20}, "", true, true, false, true},
        {"选择框1", Kind::checkBox, "分组框2", {11, 20, 70, 24}, "取单字名", true, true, true, true},
        {"选择框3", Kind::checkBox, "分组框2", {91, 20, 70, 24}, "五行风水", true, true, false, true},
        {"选择框2", Kind::checkBox, "分组框2", {11, 50, 70, 24}, "取双字名", true, true, false, true},
        {"选择框4", Kind::checkBox, "分组框2", {91, 49, 70, 24}, "易经八卦", true, true, false, true},
        {"标签4", Kind::label, "分组框2", {10, 82, 72, 24}, "指定中间字：", true, true, false, false},
        {"编辑框4", Kind::editBox, "分组框2", {86, 84, 70, 20}, "", true, false, false, true},
        // clang-format on
    };
    // Five columns by four rows, numbered down each column: 标签5 at left 6, top 13; 标签8 at left 6,
    // top 104; 标签9 at left 75, top 13; up to 标签24 at left 282, top 104.
    const int lefts[] = {6, 75, 145, 214, 282};
    const int tops[] = {13, 44, 74, 104};
    // Starts after 标签1 to 标签4, the labels inside the two upper group boxes.
    int number = 5;
    for (int left : lefts) {
        for (int top : tops) {
            rows.push_back({"标签" + std::to_string(number++),
                            Kind::resultLabel,
                            "分组框3",
                            {left, top, 63, 24},
                            "",
                            true,
                            true,
                            false,
                            false});
        }
    }
    return rows;
}

TEST(WindowDesign, HoldsEveryControlOfTheDesignersTableAsItStands) {
    const std::vector<Row> rows = designersTable();
    // Equal counts, every row found by name, and unique designed names (checked by the next test)
    // together mean the design holds exactly these controls.
    ASSERT_EQ(controls().size(), rows.size());
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Control *designed = findControl(row.name);
        // ASSERT because the checks below dereference designed.
        ASSERT_NE(designed, nullptr);
        EXPECT_EQ(designed->kind, row.kind);
        EXPECT_EQ(designed->parent, row.parent);
        EXPECT_EQ(designed->place, row.place);
        EXPECT_EQ(designed->text, row.text);
        EXPECT_EQ(designed->visible, row.visible);
        EXPECT_EQ(designed->enabled, row.enabled);
        EXPECT_EQ(designed->checked, row.checked);
        EXPECT_EQ(designed->tabStop, row.tabStop);
    }
    // 标签25 would be the next generated name, so its absence shows the grid stops at twenty.
    EXPECT_EQ(findControl("标签25"), nullptr);
}

// Front ends make the controls in table order, so a parent must come before its children.
TEST(WindowDesign, NamesEachControlOnceAndMakesParentsFirst) {
    std::set<std::string> made;
    for (const Control &control : controls()) {
        EXPECT_TRUE(control.parent.empty() || made.contains(control.parent)) << control.name;
        // insert reports false for a name already made.
        EXPECT_TRUE(made.insert(control.name).second) << control.name << " twice";
    }
}

// Tab walks the window in reading order: the baby's details, the options, then the start and
// close buttons.
TEST(WindowDesign, TabStopsFollowReadingOrder) {
    std::vector<std::string> stops;
    for (const Control &control : controls()) {
        if (control.tabStop)
            stops.push_back(control.name);
    }
    // Stops are collected in controls()' order, so this pins that order among them: 选择框3 before
    // 选择框2 walks the options box row by row, and 按钮2 follows the start button.
    EXPECT_EQ(stops, (std::vector<std::string>{"编辑框1", "单选框1", "单选框2", "日期框1",
                                               "选择框1", "选择框3", "选择框2", "选择框4",
                                               "编辑框4", "超级按钮1", "按钮2"}));
}

TEST(WindowDesign, ResultSlotsRunDownEachColumn) {
    EXPECT_EQ(resultLabelName(1), "标签5");
    EXPECT_EQ(resultLabelName(20), "标签24");
    // Slot 4 ends the first column at its bottom, and slot 5 starts the second column at its top.
    EXPECT_EQ(findControl(resultLabelName(4))->place, (Rect{6, 104, 63, 24}));
    EXPECT_EQ(findControl(resultLabelName(5))->place, (Rect{75, 13, 63, 24}));
}

TEST(WindowDesign, StatusBarPartsEndAtTheirRightEdges) {
    const int rightEdges[] = {66, 166, 232, 432, 537, 620};
    const char *texts[] = {"当前日期：", "", "当前时间：", "", "公司：Tavelin软件", "作者：林晓禾"};
    int right = 0;
    // Adds each width to a running edge: widths 66, 100, 66, 200, 105 and 83 give the edges
    // listed.
    for (int part = 0; part < statusPartCount; ++part) {
        right += statusParts()[part].width;
        EXPECT_EQ(right, rightEdges[part]) << part;
        EXPECT_EQ(statusParts()[part].text, texts[part]) << part;
        // part >= 4, so parts 4 and 5 are sunken and the ones before them are not.
        EXPECT_EQ(statusParts()[part].sunken, part >= 4) << part;
    }
}

// The title names the version, which the project states once for every file that carries it.
TEST(WindowDesign, TitleNamesTheProjectsVersion) {
    // The version comes from programVersion rather than a literal, so a new version needs no edit
    // here.
    EXPECT_EQ(windowTitle,
              "Tavelin宝宝起名软件 v" + std::string(programVersion()) + "        [Tavelin科技]");
}

}  // namespace
}  // namespace namer::design
