/*
 * Wraps MessageBoxW with no owner, an OK button only and task-modal behaviour.
 */
#include "messagebox.h"

#include <windows.h>

namespace namer::win32 {

int showMessage(const std::wstring &text, const std::wstring &title) {
    return MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_TASKMODAL);
}

}  // namespace namer::win32
