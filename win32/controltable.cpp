#include "controltable.h"

#include <commctrl.h>

#include <string>

#include "controlids.h"
#include "maker.h"

namespace namer::win32 {

namespace {

constexpr DWORD shown = WS_VISIBLE;
constexpr DWORD staticTextStyle = WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX | SS_CENTERIMAGE;
constexpr DWORD panelLabelStyle = staticTextStyle | SS_LEFT | WS_GROUP;
constexpr DWORD resultLabelStyle = staticTextStyle | SS_CENTER | WS_BORDER;
constexpr DWORD checkBoxStyle = shown | BS_AUTOCHECKBOX | BS_MULTILINE | BS_VCENTER | WS_TABSTOP;
constexpr DWORD radioButtonStyle = shown | BS_AUTORADIOBUTTON | BS_VCENTER | WS_TABSTOP;
constexpr DWORD editBoxStyle = shown | ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP;
constexpr DWORD groupBoxStyle = BS_GROUPBOX | WS_GROUP;
constexpr DWORD ownerDrawnButtonStyle = shown | BS_OWNERDRAW | WS_TABSTOP | WS_GROUP;

constexpr RECT at(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

const wchar_t *hyperlinkText() {
    static const std::wstring text = std::wstring(L"Tavelin软件：") + makerAddress;
    return text.c_str();
}

std::vector<ControlDesign> designedControls() {
    using namespace ids;
    const int picture = pictureBox;
    std::vector<ControlDesign> table = {
        // clang-format off
        {pictureBoxClass, shown | WS_BORDER | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, pictureBox, 0, at(0, 0, 623, 408), L""},
        {STATUSCLASSNAMEW, shown | WS_CLIPSIBLINGS | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 0, statusBar, 0, at(1, 387, 621, 20), L""},
        {WC_STATICW, shown | SS_OWNERDRAW | SS_NOTIFY, 0, titleLabel, picture, at(196, 10, 368, 47), L"Tavelin宝宝起名软件"},
        {WC_BUTTONW, shown | groupBoxStyle, WS_EX_CONTROLPARENT, groupBox(1), picture, at(255, 90, 182, 118), L"宝宝资料："},
        {WC_STATICW, panelLabelStyle, 0, label(1), groupBox(1), at(21, 20, 48, 24), L"宝宝姓："},
        {WC_EDITW, editBoxStyle, WS_EX_CLIENTEDGE, editBox(1), groupBox(1), at(69, 22, 71, 20), L""},
        {WC_STATICW, panelLabelStyle, 0, label(2), groupBox(1), at(8, 51, 58, 24), L"宝宝性别："},
        {WC_BUTTONW, radioButtonStyle | WS_GROUP, 0, radioButton(1), groupBox(1), at(70, 53, 31, 24), L"男"},
        {WC_BUTTONW, radioButtonStyle, 0, radioButton(2), groupBox(1), at(108, 53, 31, 24), L"女"},
        {WC_STATICW, panelLabelStyle, 0, label(3), groupBox(1), at(8, 83, 58, 24), L"宝宝生日："},
        {DATETIMEPICK_CLASSW, shown | DTS_SHORTDATEFORMAT | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE, birthdayBox, groupBox(1), at(68, 84, 107, 20), L""},
        {WC_BUTTONW, shown | groupBoxStyle, WS_EX_CONTROLPARENT, groupBox(2), picture, at(437, 90, 168, 118), L"起名选择："},
        {WC_BUTTONW, checkBoxStyle | WS_GROUP, 0, checkBox(1), groupBox(2), at(11, 20, 70, 24), L"取单字名"},
        {WC_BUTTONW, checkBoxStyle, 0, checkBox(3), groupBox(2), at(91, 20, 70, 24), L"五行风水"},
        {WC_BUTTONW, checkBoxStyle, 0, checkBox(2), groupBox(2), at(11, 50, 70, 24), L"取双字名"},
        {WC_BUTTONW, checkBoxStyle, 0, checkBox(4), groupBox(2), at(91, 49, 70, 24), L"易经八卦"},
        {WC_STATICW, panelLabelStyle, 0, label(4), groupBox(2), at(10, 82, 72, 24), L"指定中间字："},
        {WC_EDITW, editBoxStyle | WS_DISABLED, WS_EX_CLIENTEDGE, editBox(4), groupBox(2), at(86, 84, 70, 20), L""},
        {WC_BUTTONW, groupBoxStyle, WS_EX_CONTROLPARENT, groupBox(3), picture, at(255, 247, 350, 135), L""},
        // clang-format on
    };
    // The result labels 标签5 to 标签24 fill the columns from top to bottom, the columns from
    // left to right: the slot order.
    int number = 5;
    for (int left : {6, 75, 145, 214, 282}) {
        for (int top : {13, 44, 74, 104})
            table.push_back({WC_STATICW, resultLabelStyle, 0, label(number++), groupBox(3),
                             at(left, top, 63, 24), L""});
    }
    table.insert(table.end(), {
                                  // clang-format off
        {WC_BUTTONW, ownerDrawnButtonStyle, 0, startButton, picture, at(282, 211, 300, 40), L"开 始 起 名"},
        {WC_STATICW, staticTextStyle | SS_CENTER, 0, hyperlink, picture, at(66, 355, 139, 17), hyperlinkText()},
        {WC_BUTTONW, ownerDrawnButtonStyle, 0, closeButton, picture, at(598, 0, 24, 24), L""},
                                  // clang-format on
                              });
    return table;
}

}  // namespace

const std::vector<ControlDesign> &controlTable() {
    static const std::vector<ControlDesign> table = designedControls();
    return table;
}

}  // namespace namer::win32
