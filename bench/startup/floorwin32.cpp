// The floor of the Windows program's start: the least a Win32 program showing the same window
// must do. A frameless 623 x 408 window with the platform's plain control of each control's kind
// at its place, with its text and state, made from the window's design; the title in the same
// face; the background decoded by libjpeg-turbo straight into a 32-bit bitmap, stretched over the
// picture box's client area as it is painted. No logic, no styling.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "bench/startup/coverjpeg.h"
#include "core/platform/widetext.h"
#include "core/windowdesign.h"
#include "data/picturedata.h"

namespace {

namespace design = namer::design;
using namer::platform::wideFromUtf8;

// Class names registered in wWinMain: the first for the frameless top-level window, the second for
// the picture box, whose procedure paints the decoded background.
constexpr wchar_t windowClass[] = L"StartFloorWindow";
constexpr wchar_t pictureClass[] = L"StartFloorPicture";

// Owns its bitmap; size is the decoded pixel size and is the source rectangle for StretchBlt, so a
// failed decode leaves a null bitmap with size 0 x 0.
struct Picture {
    HBITMAP bitmap = nullptr;
    SIZE size{};
};

// A top-down 32-bit bitmap of jpeg decoded to cover width x height; no bitmap when it cannot be.
Picture coveringBitmap(std::string_view jpeg, int width, int height) {
    // The decoded size comes first so the section can be created at exactly that size before any
    // pixels are written; an empty result gives no bitmap.
    const auto decoded = floors::coveringSize(jpeg, width, height);
    if (!decoded)
        return {};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = decoded->width;
    // A negative height makes the section top-down, so the first row in memory is the top row and
    // the decoder can write rows in order.
    format.bmiHeader.biHeight = -decoded->height;
    format.bmiHeader.biPlanes = 1;
    // At 32 bits per pixel every row is already DWORD-aligned, so the row stride is exactly width
    // * 4 with no padding.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    // With DIB_RGB_COLORS no device context is needed; bits receives the section's own pixel
    // memory, which the decoder fills in place.
    const HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr)
        return {};
    // The width is widened before multiplying so the stride cannot overflow int; if decoding fails
    // the section is deleted so it is not leaked.
    if (!floors::decodeCovering(jpeg, width, height, static_cast<unsigned char *>(bits),
                                static_cast<std::ptrdiff_t>(decoded->width) * 4)) {
        DeleteObject(bitmap);
        return {};
    }
    return {bitmap, {decoded->width, decoded->height}};
}

// Set in wWinMain before any picture box is created, so every WM_PAINT that paintPicture handles
// finds it filled.
Picture background;

// Handles only WM_PAINT; the class has no background brush, so erasing does nothing and the
// stretched bitmap alone covers the client area.
LRESULT CALLBACK paintPicture(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    // The bitmap must be selected into a memory DC to be a StretchBlt source; the old object is
    // put back before the DC is deleted.
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, background.bitmap);
    // HALFTONE scales smoothly, and the brush origin must be reset after choosing it or the
    // halftone pattern can be misaligned.
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    // The client rectangle starts at 0,0, so right and bottom are its width and height; for
    // example, a 598 x 398 client gets the whole bitmap stretched onto it.
    StretchBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, background.size.cx,
               background.size.cy, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    EndPaint(window, &paint);
    return 0;
}

// Destroying the main window posts WM_QUIT with 0, which ends the message loop and becomes
// wWinMain's return value.
LRESULT CALLBACK endOnClose(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClass(HINSTANCE instance, const wchar_t *name, WNDPROC procedure, HBRUSH brush) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = brush;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

// The system class and kind-specific style bits; wWinMain adds WS_CHILD and the visible and
// disabled bits from the design.
struct KindClass {
    const wchar_t *name;
    DWORD style;
};

// Every label-like kind becomes a plain static with SS_NOPREFIX, so an ampersand in its text shows
// as itself.
KindClass classOf(design::Kind kind) {
    switch (kind) {
        case design::Kind::pictureBox:
            // Painted under its children too: a group box paints only its frame and caption.
            return {pictureClass, WS_BORDER | WS_CLIPSIBLINGS};
        case design::Kind::statusBar:
            // These bits keep the status bar at its designed place and size instead of docking it
            // to the bottom of its parent.
            return {STATUSCLASSNAMEW, CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER};
        case design::Kind::groupBox:
            return {WC_BUTTONW, BS_GROUPBOX};
        case design::Kind::transparentLabel:
        case design::Kind::label:
        case design::Kind::hyperlink:
        case design::Kind::resultLabel:
            return {WC_STATICW, SS_NOPREFIX};
        case design::Kind::editBox:
            // Lets typed text scroll past the box's right edge.
            return {WC_EDITW, ES_AUTOHSCROLL | WS_BORDER};
        case design::Kind::radioButton:
            // Auto radio buttons check themselves when clicked and clear the others in their
            // group.
            return {WC_BUTTONW, BS_AUTORADIOBUTTON};
        case design::Kind::checkBox:
            return {WC_BUTTONW, BS_AUTOCHECKBOX};
        case design::Kind::dateBox:
            return {DATETIMEPICK_CLASSW, DTS_SHORTDATEFORMAT};
        case design::Kind::flatButton:
            return {WC_BUTTONW, BS_PUSHBUTTON};
        case design::Kind::imageButton:
            // Shows the image later set with BM_SETIMAGE instead of the caption.
            return {WC_BUTTONW, BS_BITMAP};
    }
    // Reached only for a kind value that no case names.
    return {WC_STATICW, 0};
}

// A negative height asks for that many pixels of character height rather than cell height; only
// the first face is used, and each call creates a new font.
HFONT titleFont() {
    return CreateFontW(-design::titleFontPixels, 0, 0, 0, design::titleFontWeight, FALSE, FALSE,
                       FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       wideFromUtf8(design::titleFaces.front()).c_str());
}

// SB_SETPARTS takes right edges, so the widths are summed as they go: widths 100, 50 and 80 give
// edges 100, 150 and 230.
void fillStatusBar(HWND bar) {
    std::vector<int> rightEdges;
    int right = 0;
    for (const design::StatusPart &part : design::statusParts())
        rightEdges.push_back(right += part.width);
    SendMessageW(bar, SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
    WPARAM index = 0;
    for (const design::StatusPart &part : design::statusParts()) {
        const std::wstring text = wideFromUtf8(part.text);
        // The part index goes in the low bits and SBT_NOBORDERS is added for parts that are not
        // sunken.
        SendMessageW(bar, SB_SETTEXTW, index++ | (part.sunken ? 0 : SBT_NOBORDERS),
                     reinterpret_cast<LPARAM>(text.c_str()));
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The status bar and date picker classes exist only after this call, so it must come before
    // any control is created.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    registerClass(instance, windowClass, endOnClose, GetSysColorBrush(COLOR_BTNFACE));
    registerClass(instance, pictureClass, paintPicture, nullptr);

    // The box has a one-pixel border on each side, so the bitmap covers its client area: a 600 x
    // 400 box gives 598 x 398.
    const design::Rect &box = design::findControl("图片框1")->place;
    background = coveringBitmap(namer::embedded::backgroundJpeg, box.width - 2, box.height - 2);
    const Picture close = coveringBitmap(namer::embedded::closeJpeg, 23, 23);
    // One stock font is shared by every control except the title, which gets its own.
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

    // WS_POPUP gives no frame or caption; WS_CLIPCHILDREN stops the window painting over its
    // controls.
    const HWND window =
        CreateWindowExW(WS_EX_APPWINDOW, windowClass, wideFromUtf8(design::windowTitle).c_str(),
                        WS_POPUP | WS_CLIPCHILDREN, 0, 0, design::windowWidth, design::windowHeight,
                        nullptr, nullptr, instance, nullptr);
    // Controls are made in design order, and a parent is found only among those already made. A
    // control whose parent comes later falls back to the window; with duplicate names, the last
    // match wins.
    std::vector<std::pair<const design::Control *, HWND>> made;
    for (const design::Control &control : design::controls()) {
        HWND parent = window;
        for (const auto &[earlier, handle] : made) {
            if (earlier->name == control.parent)
                parent = handle;
        }
        const KindClass kind = classOf(control.kind);
        const DWORD style = WS_CHILD | kind.style | (control.visible ? WS_VISIBLE : 0) |
                            (control.enabled ? 0 : WS_DISABLED);
        const design::Rect &place = control.place;
        const HWND handle = CreateWindowExW(0, kind.name, wideFromUtf8(control.text).c_str(), style,
                                            place.left, place.top, place.width, place.height,
                                            parent, nullptr, instance, nullptr);
        // No redraw is asked for because nothing is shown yet.
        SendMessageW(handle, WM_SETFONT,
                     reinterpret_cast<WPARAM>(
                         control.kind == design::Kind::transparentLabel ? titleFont() : font),
                     FALSE);
        if (control.checked)
            SendMessageW(handle, BM_SETCHECK, BST_CHECKED, 0);
        if (control.kind == design::Kind::statusBar) {
            fillStatusBar(handle);
            // Above the picture box, which covers the whole window.
            SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        }
        if (control.kind == design::Kind::imageButton)
            SendMessageW(handle, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(close.bitmap));
        made.emplace_back(&control, handle);
    }
    // Shown only after every control exists; UpdateWindow paints it at once rather than waiting
    // for the queue.
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);

    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
