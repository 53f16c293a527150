#pragma once

#include <windows.h>

#include <cstdint>

namespace namer::win32 {

// Limits edit to maxBytes bytes of GbkText: a typed character that does not fit is refused with
// the platform's beep, and a paste is cut to the whole characters that fit, as the platform's own
// limit does with characters; a combining mark never stays without its base.
void limitToBytes(HWND edit, int32_t maxBytes);

}  // namespace namer::win32
