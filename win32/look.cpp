/*
 * Builds the GDI objects of Look for one dpi: the panel brush, the message font from the
 * non-client metrics at that dpi, and a title font. The title font's face is the first installed
 * one in the design's list.
 */
#include "look.h"

#include <cwchar>
#include <string>
#include <string_view>

#include "core/platform/widetext.h"
#include "dpi.h"
#include "dpiscale.h"

namespace namer::win32 {

namespace {

int CALLBACK noteFaceFound(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found) {
    *reinterpret_cast<bool *>(found) = true;
    // Any call means the face exists; returning 0 stops the enumeration after this first match.
    return 0;
}

bool faceInstalled(const wchar_t *face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // Copies at most LF_FACESIZE - 1 characters; the zero-initialised structure keeps the name
    // terminated.
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    // DEFAULT_CHARSET with a face name lists that family in every character set, so any match
    // counts.
    EnumFontFamiliesExW(screen, &wanted, noteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

HFONT createTitleFont(UINT dpi) {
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
    return CreateFontW(-scaled(design::titleFontPixels, dpi), 0, 0, 0, design::titleFontWeight,
                       FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

HFONT createControlFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    if (!nonClientMetricsForDpi(metrics, dpi))
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace

Look::Look(UINT dpi)
    : panelBrush(CreateSolidBrush(panelColour)),
      controlFont(createControlFont(dpi)),
      titleFont(createTitleFont(dpi)) {}

}  // namespace namer::win32
