#include "editboxinput.h"

#include <commctrl.h>

#include <string>
#include <string_view>

#include "controltext.h"
#include "core/gbkfit.h"
#include "core/platform/widetext.h"

namespace namer::win32 {

namespace {

int32_t gbkBytes(std::wstring_view text) {
    return byteLength(platform::gbkFromWide(text));
}

// The whole characters at the start of text that take at most room bytes as GbkText.
std::wstring fitToBytes(std::wstring_view text, int32_t room) {
    const std::u16string units(text.begin(), text.end());
    return std::wstring(text.substr(0, fitToGbkBytes(units, room).units));
}

// The room that the edit's text leaves beside its selection, which typing or pasting replaces.
int32_t roomBesideSelection(HWND edit, int32_t maxBytes) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    std::wstring text = windowText(edit);
    if (start <= end && end <= text.size())
        text.erase(start, end - start);
    return maxBytes - gbkBytes(text);
}

// The clipboard's text up to its first line break, as a one-line edit box takes it.
std::wstring clipboardLine(HWND owner) {
    std::wstring text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text.substr(0, firstLineLength(std::u16string(text.begin(), text.end())));
}

LRESULT CALLBACK limitBytes(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR maxBytes) {
    const auto limit = static_cast<int32_t>(maxBytes);
    switch (message) {
        case WM_CHAR:
        case WM_IME_CHAR: {
            // Control characters (backspace, the editing shortcuts) pass.
            const auto typed = static_cast<wchar_t>(wParam);
            if (typed >= L' ' &&
                fitToBytes(std::wstring_view(&typed, 1), roomBesideSelection(edit, limit))
                    .empty()) {
                MessageBeep(MB_OK);
                return 0;
            }
            break;
        }
        case WM_PASTE: {
            const std::wstring fitting =
                fitToBytes(clipboardLine(edit), roomBesideSelection(edit, limit));
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(fitting.c_str()));
            return 0;
        }
        case WM_IME_COMPOSITION: {
            // The edit box inserts a composed result by itself, past the checks above; what does
            // not fit is taken off again.
            const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
            const std::wstring text = windowText(edit);
            if (gbkBytes(text) > limit) {
                SetWindowTextW(edit, fitToBytes(text, limit).c_str());
                SendMessageW(edit, EM_SETSEL, GetWindowTextLengthW(edit), -1);
                MessageBeep(MB_OK);
            }
            return result;
        }
        default:
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void limitToBytes(HWND edit, int32_t maxBytes) {
    SetWindowSubclass(edit, limitBytes, 0, static_cast<DWORD_PTR>(maxBytes));
}

}  // namespace namer::win32
