#pragma once

#include <windows.h>

namespace namer::win32 {

// Shows the whole date in the picker, in the format that the core's date-format rule chooses from
// the user's long and short date pictures for the picker's field and font, in a window at dpi.
void chooseDateFormat(HWND picker, UINT dpi);

}  // namespace namer::win32
