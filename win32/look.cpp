#include "look.h"

#include <cwchar>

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
    // The designed face by its Chinese and its English name, then Chinese sans faces that
    // Windows and Linux (under Wine) ship.
    const wchar_t *face = L"微软雅黑";
    for (const wchar_t *candidate :
         {L"微软雅黑", L"Microsoft YaHei", L"SimHei", L"WenQuanYi Micro Hei"}) {
        if (faceInstalled(candidate)) {
            face = candidate;
            break;
        }
    }
    // A negative height is the character height, without the internal leading.
    return CreateFontW(-40, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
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
