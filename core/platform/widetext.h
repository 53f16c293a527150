#pragma once

#include <string>
#include <string_view>

#include "core/gbktext.h"

// Windows only: text between the program's own forms (GbkText, UTF-8 paths) and the UTF-16 of
// the wide-character APIs. Every crossing goes through here.
namespace namer::platform {

// GbkText is read as GB18030, which equals GBK on every GBK character; a byte sequence that does
// not decode is dropped. The way back encodes every character, those GBK lacks in four bytes
// (where the platform lacks GB18030, as Wine does, GBK alone is used and they become "?").
std::wstring wideFromGbk(const GbkText &text);
GbkText gbkFromWide(std::wstring_view wide);

std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

}  // namespace namer::platform
