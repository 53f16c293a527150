#include "look.h"

#include <cwchar>
#include <string>
#include <string_view>

#include "core/platform/widetext.h"

namespace namer::win32 {

namespace {

int CALLBACK noteFaceFound(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found) {
    *reinterpret_cast<bool *>(found) = true;
    return 0;
}

bool faceInstalled(const wchar_t *face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

HFONT createTitleFont() {
    // The first of the design's faces that is installed; the first one where none is.
    std::wstring face = platform::wideFromUtf8(design::titleFaces.front());
    for (std::string_view candidate : design::titleFaces) {
        const std::wstring wide = platform::wideFromUtf8(candidate);
        if (faceInstalled(wide.c_str())) {
            face = wide;
            break;
        }
    }
    // A negative height is the character height, without the internal leading.
    return CreateFontW(-design::titleFontPixels, 0, 0, 0, design::titleFontWeight, FALSE, FALSE,
                       FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

HFONT createControlFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                    USER_DEFAULT_SCREEN_DPI))
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace

Look::Look()
    : panelBrush(CreateSolidBrush(panelColour)),
      controlFont(createControlFont()),
      titleFont(createTitleFont()) {}

}  // namespace namer::win32
