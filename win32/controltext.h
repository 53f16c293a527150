#pragma once

#include <windows.h>

#include <string>

#include "core/gbktext.h"

namespace namer::win32 {

// A window's text, whatever its length.
std::wstring windowText(HWND window);

// A control's text as GbkText and back: the front end's one way between the two.
GbkText controlText(HWND control);
void setControlText(HWND control, const GbkText &text);

}  // namespace namer::win32
