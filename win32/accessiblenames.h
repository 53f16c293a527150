#pragma once

#include <windows.h>

#include <string>

namespace namer::win32 {

// A control's name and value as screen readers take them, for a control that must not draw them
// as its caption: the image-only close button, the caption-less result group, the radio buttons
// named by the label beside them. Given through the platform's dynamic annotation once a screen
// reader runs or any client first asks a named control for its accessible object, and kept by the
// control until then; where the platform has none (Wine), the control answers a reader's request
// for its accessible object with the standard one under the given name and value. Both stay with
// the control until it is destroyed.
void setAccessibleName(HWND control, const std::wstring &name);
void setAccessibleValue(HWND control, const std::wstring &value);

}  // namespace namer::win32
