#include "dpi.h"

#include <shellscalingapi.h>

#include <initializer_list>

namespace namer::win32 {

namespace {

// The exported function name of module, typed as Function; null where the module lacks it.
template <typename Function>
Function *lookUp(HMODULE module, const char *name) {
    if (module == nullptr)
        return nullptr;
    // Through the generic function type, which any function pointer may be cast from and to.
    return reinterpret_cast<Function *>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

HMODULE user32() {
    return GetModuleHandleW(L"user32.dll");
}

// The Windows 8.1 monitor scale, from shcore.dll in System32 (Windows 7 has none).
UINT monitorDpi(HWND window) {
    static const auto getDpiForMonitor = lookUp<decltype(GetDpiForMonitor)>(
        LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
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
        lookUp<decltype(GetDpiForWindow)>(user32(), "GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    if (const UINT dpi = monitorDpi(window))
        return dpi;
    return systemDpi();
}

bool nonClientMetricsForDpi(NONCLIENTMETRICSW &metrics, UINT dpi) {
    static const auto forDpi =
        lookUp<decltype(SystemParametersInfoForDpi)>(user32(), "SystemParametersInfoForDpi");
    if (forDpi == nullptr)
        return systemNonClientMetricsAt(metrics, dpi);
    metrics.cbSize = sizeof metrics;
    return forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi) != 0;
}

int systemMetricForDpi(int index, UINT dpi) {
    static const auto forDpi =
        lookUp<decltype(GetSystemMetricsForDpi)>(user32(), "GetSystemMetricsForDpi");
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
