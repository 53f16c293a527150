#pragma once

#include <windows.h>

#include <string>

namespace namer::win32 {

// The program's one tooltip window, shared by every control that has a tip. It is created at
// the first call, after the common controls are initialised: a balloon, top level without
// owner, showing its tips even while the window is not active, ampersands literally.
//
// Sets the tip of control (a handle of 0 does nothing): the first text registers the whole
// control as a tool, a later one replaces its text, and the empty text removes the tool, so
// that a control never shows a tip that no longer belongs to it. Tips show at the pointer, on
// one line however long.
void attachTooltip(HWND control, const std::wstring &text);

// The tip of control; empty for a control without one.
std::wstring tooltipOf(HWND control);

// Shows control's tip below the control, as for a keyboard user's hover, until hideTooltipAt;
// nothing for a control without a tip.
void showTooltipAt(HWND control);
void hideTooltipAt(HWND control);

}  // namespace namer::win32
