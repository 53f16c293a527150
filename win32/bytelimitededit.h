#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace namer::win32 {

// The longest start of text whose GbkText takes at most room bytes; a character is never cut
// in half, nor a surrogate pair. Empty for room <= 0.
std::wstring fitToBytes(std::wstring_view text, int32_t room);

// Limits edit to maxBytes bytes of GbkText: a typed character that does not fit is refused with
// the platform's beep, and a paste is cut to what fits, as the platform's own limit does with
// characters.
void limitToBytes(HWND edit, int32_t maxBytes);

}  // namespace namer::win32
