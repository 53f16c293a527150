#pragma once

#include <windows.h>

namespace namer::win32 {

// The display scale of a window and the platform's metrics at a given scale, on Windows 7 SP1 to
// 11. The per-monitor functions of Windows 8.1 and 10 are looked up at run time; where they are
// missing the process is system-DPI aware (the manifest's dpiAware), so the system's DPI serves.

// The dots per inch of the screen that window is shown on; 96 is 100 %.
UINT windowDpi(HWND window);
// The platform's non-client metrics (the message font among them) for a window at dpi; false
// when the platform has none.
bool nonClientMetricsForDpi(NONCLIENTMETRICSW &metrics, UINT dpi);
// GetSystemMetrics(index) for a window at dpi.
int systemMetricForDpi(int index, UINT dpi);

// What the two above come to where the platform lacks the functions made for a DPI (Windows 7
// and 8.1): the platform's values at the system's scale, scaled to dpi.
bool systemNonClientMetricsAt(NONCLIENTMETRICSW &metrics, UINT dpi);
int systemMetricAt(int index, UINT dpi);

}  // namespace namer::win32
