/*
 * Copies a wide string to the clipboard. A movable global block receives the text with its
 * terminator, then the clipboard is opened with retries, emptied and handed the block.
 */
#include "clipboard.h"

#include <algorithm>

namespace namer::win32 {

namespace {

bool openClipboard(HWND owner) {
    // Makes up to 10 attempts 10 ms apart, about 100 ms in all.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(10);
    }
    return false;
}

}  // namespace

bool copyToClipboard(HWND owner, const std::wstring &text) {
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (data == nullptr)
        return false;
    auto *characters = static_cast<wchar_t *>(GlobalLock(data));
    std::copy_n(text.c_str(), text.size() + 1, characters);
    GlobalUnlock(data);
    if (!openClipboard(owner)) {
        GlobalFree(data);
        return false;
    }
    EmptyClipboard();
    // Once set, the data belongs to the clipboard.
    const bool placed = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
    // If SetClipboardData fails, the block still belongs to this code and is freed here; after
    // success it must not be freed.
    if (!placed)
        GlobalFree(data);
    CloseClipboard();
    return placed;
}

}  // namespace namer::win32
