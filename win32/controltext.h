#pragma once

#include <windows.h>

#include <string>

#include "core/gbktext.h"

namespace namer::win32 {

// A window's text, whatever its length.
std::wstring windowText(HWND window);

// A control's text as GbkText and back. Like every crossing between the platform's wide text and
// GbkText in this front end, they go through the one converter, core/platform/widetext.h.
GbkText controlText(HWND control);
void setControlText(HWND control, const GbkText &text);

}  // namespace namer::win32
