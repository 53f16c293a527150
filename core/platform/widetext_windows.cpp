#include "core/platform/widetext.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

namespace namer::platform {

namespace {

// GB18030: GBK on every GBK character, and four bytes for the characters GBK lacks. Windows has
// it since XP; where it is missing (Wine), GBK itself serves, without the characters it lacks.
UINT gbkCodePage() {
    static const UINT codePage = IsValidCodePage(54936) ? 54936 : 936;
    return codePage;
}

// The wide text of bytes, or nothing when some sequence in them does not decode.
std::optional<std::wstring> strictWideFrom(UINT codePage, std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length == 0)
        return std::nullopt;
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
    return wide;
}

// Sequences that do not decode are dropped (the platform would put a replacement character of
// the code page's own choice in their place): after a failure the text is taken one character
// at a time, a character being the shortest run of at most four bytes that decodes.
std::wstring wideFrom(UINT codePage, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX)
        return {};
    if (std::optional<std::wstring> whole = strictWideFrom(codePage, bytes))
        return *whole;
    std::wstring wide;
    while (!bytes.empty()) {
        size_t taken = 1;
        for (size_t length = 1; length <= std::min<size_t>(4, bytes.size()); ++length) {
            if (std::optional<std::wstring> character =
                    strictWideFrom(codePage, bytes.substr(0, length))) {
                wide += *character;
                taken = length;
                break;
            }
        }
        bytes.remove_prefix(taken);
    }
    return wide;
}

std::string bytesFrom(UINT codePage, std::wstring_view wide) {
    if (wide.empty() || wide.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::wstring wideFromGbk(const GbkText &text) {
    return wideFrom(gbkCodePage(), text.bytes());
}

GbkText gbkFromWide(std::wstring_view wide) {
    return GbkText(bytesFrom(gbkCodePage(), wide));
}

std::wstring wideFromUtf8(std::string_view utf8) {
    return wideFrom(CP_UTF8, utf8);
}

std::string utf8FromWide(std::wstring_view wide) {
    return bytesFrom(CP_UTF8, wide);
}

}  // namespace namer::platform
