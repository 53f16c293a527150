#pragma once

#include <string>

namespace namer::win32 {

// A task-modal message box without owner, with an OK button and no icon; returns the button
// pressed once the user has closed it. Timers go on meanwhile.
int showMessage(const std::wstring &text, const std::wstring &title);

}  // namespace namer::win32
