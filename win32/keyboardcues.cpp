/*
 * Sets or clears the hide-focus and hide-accelerator flags in one WM_CHANGEUISTATE, as the
 * keyboard-cues system setting says.
 */
#include "keyboardcues.h"

namespace namer::win32 {

void initKeyboardCues(HWND window) {
    BOOL alwaysShown = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &alwaysShown, 0);
    SendMessageW(window, WM_CHANGEUISTATE,
                 MAKEWPARAM(alwaysShown ? UIS_CLEAR : UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
}

}  // namespace namer::win32
