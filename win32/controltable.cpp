/*
 * Turns the core's window design into the table from which the window creates its controls. Each
 * designed control's kind picks a platform class and base styles. The design's visibility, enabled
 * state and tab stop add flags, names become ids through controlId, and each parent's client
 * origin comes from designOrigin. The table is built on the first call and kept in design order.
 */
#include "controltable.h"

#include <commctrl.h>

#include <string>
#include <string_view>
#include <utility>

#include "controlids.h"
#include "core/platform/widetext.h"
#include "core/windowdesign.h"
#include "dpiscale.h"

namespace namer::win32 {

namespace {

using design::Kind;

// SS_NOTIFY makes the static report clicks to its parent, SS_NOPREFIX shows '&' literally, and
// SS_CENTERIMAGE centres a single line vertically.
constexpr DWORD staticTextStyle = SS_NOTIFY | SS_NOPREFIX | SS_CENTERIMAGE;

struct KindStyle {
    const wchar_t *windowClass;
    DWORD style;
    DWORD exStyle;
};

// The platform's control for each kind of the design, with the styles that give it the look of
// its kind. Tab stops, visibility and the enabled state come from the design.
KindStyle styleOf(Kind kind) {
    // WS_GROUP starts a new group for arrow-key navigation; radio buttons and check boxes get it
    // in designedControls, only at the start of a run.
    switch (kind) {
        case Kind::pictureBox:
            return {pictureBoxClass, WS_BORDER | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                    WS_EX_CONTROLPARENT};
        case Kind::statusBar:
            return {STATUSCLASSNAMEW,
                    WS_CLIPSIBLINGS | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 0};
        case Kind::transparentLabel:
            return {WC_STATICW, SS_OWNERDRAW | SS_NOTIFY, 0};
        case Kind::groupBox:
            return {WC_BUTTONW, BS_GROUPBOX | WS_GROUP, WS_EX_CONTROLPARENT};
        case Kind::label:
            return {WC_STATICW, staticTextStyle | SS_LEFT | WS_GROUP, 0};
        case Kind::resultLabel:
            return {WC_STATICW, staticTextStyle | SS_CENTER | WS_BORDER, 0};
        case Kind::editBox:
            return {WC_EDITW, ES_CENTER | ES_AUTOHSCROLL | WS_GROUP, WS_EX_CLIENTEDGE};
        case Kind::radioButton:
            return {WC_BUTTONW, BS_AUTORADIOBUTTON | BS_VCENTER, 0};
        case Kind::checkBox:
            return {WC_BUTTONW, BS_AUTOCHECKBOX | BS_MULTILINE | BS_VCENTER, 0};
        case Kind::dateBox:
            return {DATETIMEPICK_CLASSW, DTS_SHORTDATEFORMAT | WS_GROUP, WS_EX_CLIENTEDGE};
        case Kind::flatButton:
        case Kind::imageButton:
            return {WC_BUTTONW, BS_OWNERDRAW | WS_GROUP, 0};
        case Kind::hyperlink:
            return {WC_STATICW, staticTextStyle | SS_CENTER, 0};
    }
    // A plain static with no styles answers for a value outside the enumeration.
    return {WC_STATICW, 0, 0};
}

}  // namespace

// Exact names are tried first. Otherwise a name starting with a numbered prefix has the rest
// parsed as a decimal number and passed to that prefix's id function, so 编辑框4 gives editBox(4) =
// 404. Any other name gives 0.
int controlId(std::string_view name) {
    static const std::pair<std::string_view, int> single[] = {
        {"图片框1", ids::pictureBox},    {"状态条1", ids::statusBar},
        {"透明标签2", ids::titleLabel},  {"按钮2", ids::closeButton},
        {"超级按钮1", ids::startButton}, {"超级链接框1", ids::hyperlink},
        {"日期框1", ids::birthdayBox},
    };
    static const std::pair<std::string_view, int (*)(int)> numbered[] = {
        {"分组框", ids::groupBox},    {"标签", ids::label},      {"编辑框", ids::editBox},
        {"单选框", ids::radioButton}, {"选择框", ids::checkBox},
    };
    for (const auto &[known, id] : single) {
        if (name == known)
            return id;
    }
    for (const auto &[prefix, id] : numbered) {
        if (name.starts_with(prefix))
            return id(std::stoi(std::string(name.substr(prefix.size()))));
    }
    return 0;
}

namespace {

std::vector<ControlDesign> designedControls() {
    std::vector<ControlDesign> table;
    // Starting from pictureBox means the first radio button or check box in the list always opens
    // a group. A check box after a check box gets no WS_GROUP, while a radio button after a check
    // box gets one.
    Kind previous = Kind::pictureBox;
    for (const design::Control &designed : design::controls()) {
        KindStyle kind = styleOf(designed.kind);
        DWORD style = kind.style;
        if (designed.visible)
            style |= WS_VISIBLE;
        if (!designed.enabled)
            style |= WS_DISABLED;
        if (designed.tabStop)
            style |= WS_TABSTOP;
        // The first of a run of radio buttons or check boxes begins a group of its own.
        if ((designed.kind == Kind::radioButton || designed.kind == Kind::checkBox) &&
            designed.kind != previous)
            style |= WS_GROUP;
        previous = designed.kind;
        // An empty parent name maps to 0, the main window, and designOrigin of an empty name is
        // (0, 0).
        table.push_back({designed.kind, kind.windowClass, style, kind.exStyle,
                         controlId(designed.name),
                         designed.parent.empty() ? 0 : controlId(designed.parent), designed.place,
                         designOrigin(designed.parent), platform::wideFromUtf8(designed.text),
                         designed.checked});
    }
    return table;
}

}  // namespace

// A function-local static is initialised once, on the first call, and the returned reference stays
// valid for the rest of the program.
const std::vector<ControlDesign> &controlTable() {
    static const std::vector<ControlDesign> table = designedControls();
    return table;
}

}  // namespace namer::win32
