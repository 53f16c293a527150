#include "core/platform/widetext.h"

#include <windows.h>

#include <climits>
#include <string>

namespace namer::platform {

namespace {

// GB18030: GBK on every GBK character, and four bytes for the characters GBK lacks. Windows has
// it since XP; where it is missing (Wine), GBK itself serves, without the characters it lacks.
UINT gbkCodePage() {
    static const UINT codePage = IsValidCodePage(54936) ? 54936 : 936;
    return codePage;
}

// A sequence that does not decode comes out as U+FFFD, which is dropped (asked to fail on it
// instead, the platform would refuse the whole text).
std::wstring wideFrom(UINT codePage, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    std::erase(wide, L'\uFFFD');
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
