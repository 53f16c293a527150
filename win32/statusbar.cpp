#include "statusbar.h"

#include <commctrl.h>

#include <array>
#include <string>

#include "core/platform/widetext.h"
#include "maker.h"

namespace namer::win32 {

namespace {

struct PartDesign {
    int rightEdge;
    bool sunken;
    const wchar_t *text;
};

const std::wstring &authorPartText() {
    static const std::wstring text = std::wstring(L"作者：") + authorName;
    return text;
}

// Parts 1 and 3 take the date and the time at each tick of the clock.
const std::array<PartDesign, StatusBar::partCount> &partDesigns() {
    static const std::array<PartDesign, StatusBar::partCount> designs{{
        {66, false, L"当前日期："},
        {166, false, L""},
        {232, false, L"当前时间："},
        {432, false, L""},
        {537, true, L"公司：Tavelin软件"},
        {620, true, authorPartText().c_str()},
    }};
    return designs;
}

}  // namespace

StatusBar::StatusBar(HWND bar) : bar_(bar) {
    int rightEdges[partCount];
    for (int32_t part = 0; part < partCount; ++part)
        rightEdges[part] = partDesigns()[part].rightEdge;
    SendMessageW(bar_, SB_SETPARTS, partCount, reinterpret_cast<LPARAM>(rightEdges));
    for (int32_t part = 0; part < partCount; ++part)
        setText(part, partDesigns()[part].text);
}

void StatusBar::setPartText(int32_t part, const GbkText &text) {
    if (part >= 0 && part < partCount)
        setText(part, platform::wideFromGbk(text).c_str());
}

void StatusBar::setText(int32_t part, const wchar_t *text) {
    // The part keeps its border; the status bar redraws the part at once.
    const WPARAM border = partDesigns()[part].sunken ? 0 : SBT_NOBORDERS;
    SendMessageW(bar_, SB_SETTEXTW, static_cast<WPARAM>(part) | border,
                 reinterpret_cast<LPARAM>(text));
    UpdateWindow(bar_);
}

}  // namespace namer::win32
