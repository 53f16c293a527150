#include "statusbar.h"

#include <commctrl.h>

#include "core/platform/widetext.h"
#include "core/windowdesign.h"
#include "dpiscale.h"

namespace namer::win32 {

StatusBar::StatusBar(HWND bar, UINT dpi) : bar_(bar) {
    divide(dpi);
    for (int32_t part = 0; part < partCount; ++part)
        setText(part, platform::wideFromUtf8(design::statusParts()[part].text).c_str());
}

void StatusBar::divide(UINT dpi) {
    // The platform takes each part's right edge: the running sum of the widths, scaled as an
    // edge, so that the parts fill the bar as they do in the design.
    int rightEdges[partCount];
    int right = 0;
    for (int32_t part = 0; part < partCount; ++part) {
        right += design::statusParts()[part].width;
        rightEdges[part] = scaled(right, dpi);
    }
    SendMessageW(bar_, SB_SETPARTS, partCount, reinterpret_cast<LPARAM>(rightEdges));
}

void StatusBar::setPartText(int32_t part, const GbkText &text) {
    if (part >= 0 && part < partCount)
        setText(part, platform::wideFromGbk(text).c_str());
}

void StatusBar::setText(int32_t part, const wchar_t *text) {
    // The part keeps its border; the status bar redraws the part at once.
    const WPARAM border = design::statusParts()[part].sunken ? 0 : SBT_NOBORDERS;
    SendMessageW(bar_, SB_SETTEXTW, static_cast<WPARAM>(part) | border,
                 reinterpret_cast<LPARAM>(text));
    UpdateWindow(bar_);
}

}  // namespace namer::win32
