/*
 * Converts UTF-8 and GbkText through UTF-16 both ways, dropping sequences either side cannot
 * decode.
 */
#include "core/platform/textcodec.h"

#include "core/platform/widetext.h"

namespace namer {

GbkText gbkFromUtf8(std::string_view utf8) {
    return platform::gbkFromWide(platform::wideFromUtf8(utf8));
}

std::string utf8FromGbk(const GbkText &text) {
    return platform::utf8FromWide(platform::wideFromGbk(text));
}

}  // namespace namer
