#include "textcodec.h"

#include <windows.h>

#include <climits>
#include <string>

namespace namer {

namespace {

// GB18030: GBK on every GBK character, and four bytes for the characters GBK lacks.
constexpr UINT gb18030 = 54936;

// Text of codePage as UTF-16. The platform replaces a byte sequence that does not decode.
std::wstring wideFrom(UINT codePage, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string bytesFrom(UINT codePage, const std::wstring &wide) {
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

GbkText gbkFromUtf8(std::string_view utf8) {
    return GbkText(bytesFrom(gb18030, wideFrom(CP_UTF8, utf8)));
}

std::string utf8FromGbk(const GbkText &text) {
    return bytesFrom(CP_UTF8, wideFrom(gb18030, text.bytes()));
}

}  // namespace namer
