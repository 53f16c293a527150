#pragma once

#include <windows.h>

#include <cstdint>

#include "core/clocktick.h"
#include "core/windowdesign.h"

namespace namer::win32 {

// The status bar 状态条1: six parts of fixed widths with their initial texts, the last two with
// the platform's sunken border, the others with none.
class StatusBar : public StatusBarView {
public:
    static constexpr int32_t partCount = design::statusPartCount;

    // Divides bar, a status bar control of a window at dpi, into its parts.
    StatusBar(HWND bar, UINT dpi);

    // Divides the bar anew for a window at dpi: the parts' right edges scaled from the design's.
    void divide(UINT dpi);

    void setPartText(int32_t part, const GbkText &text) override;

private:
    void setText(int32_t part, const wchar_t *text);

    HWND bar_;
};

}  // namespace namer::win32
