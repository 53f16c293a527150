#pragma once

#include <windows.h>

#include <string>

namespace namer::win32 {

// Puts text on the clipboard as Unicode text, owned by owner; whether it is there. The clipboard
// may be held by another program for a moment, so opening it is tried a few times.
bool copyToClipboard(HWND owner, const std::wstring &text);

}  // namespace namer::win32
