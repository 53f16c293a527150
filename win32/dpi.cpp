#include "dpi.h"

#include <shellscalingapi.h>

#include <initializer_list>

#include "systemlibraries.h"

namespace namer::win32 {

namespace {

// The Windows 8.1 monitor scale, from shcore.dll in System32 (Windows 7 has none).
UINT monitorDpi(HWND window) {
    static const auto getDpiForMonitor =
        systemFunction<decltype(GetDpiForMonitor)>(L"shcore.dll", "GetDpiForMonitor");
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (getDpiForMonitor == nullptr ||
        FAILED(getDpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY),
                                MDT_EFFECTIVE_DPI, &dpiX, &dpiY)))
        return 0;
    return dpiX;
}

// The scale the whole session was started with, which a system-aware process is given.
UINT systemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

// A length the platform gives at the system's scale, brought to dpi.
int fromSystemDpi(int length, UINT dpi) {
    return MulDiv(length, static_cast<int>(dpi), static_cast<int>(systemDpi()));
}

}  // namespace

UINT windowDpi(HWND window) {
    static const auto getDpiForWindow =
        systemFunction<decltype(GetDpiForWindow)>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    if (const UINT dpi = monitorDpi(window))
        return dpi;
    return systemDpi();
}

bool nonClientMetricsForDpi(NONCLIENTMETRICSW &metrics, UINT dpi) {
    static const auto forDpi = systemFunction<decltype(SystemParametersInfoForDpi)>(
        L"user32.dll", "SystemParametersInfoForDpi");
    if (forDpi == nullptr)
        return systemNonClientMetricsAt(metrics, dpi);
    metrics.cbSize = sizeof metrics;
    return forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi) != 0;
}

int systemMetricForDpi(int index, UINT dpi) {
    static const auto forDpi =
        systemFunction<decltype(GetSystemMetricsForDpi)>(L"user32.dll", "GetSystemMetricsForDpi");
    return forDpi != nullptr ? forDpi(index, dpi) : systemMetricAt(index, dpi);
}

bool systemNonClientMetricsAt(NONCLIENTMETRICSW &metrics, UINT dpi) {
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return false;
    // Windows 7 and 8.1 give every process the metrics at the system's scale.
    for (LOGFONTW *font : {&metrics.lfCaptionFont, &metrics.lfSmCaptionFont, &metrics.lfMenuFont,
                           &metrics.lfStatusFont, &metrics.lfMessageFont})
        font->lfHeight = fromSystemDpi(font->lfHeight, dpi);
    return true;
}

int systemMetricAt(int index, UINT dpi) {
    return fromSystemDpi(GetSystemMetrics(index), dpi);
}

}  // namespace namer::win32
