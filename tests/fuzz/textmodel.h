#pragma once

#include <cstdint>
#include <string>

// The GBK text operations restated plainly over std::string, straight from their rules, for the
// fuzzer to hold the real ones against. Clarity comes before speed: texts here are short.
// A byte of 0x80 or above and the byte after it are one character; a lead byte that ends the
// text is a character of its own, an incomplete one.
namespace textmodel {

// What a GbkText keeps of the given bytes: those before the first zero byte.
std::string keptBytes(const std::string &bytes);

std::string left(const std::string &text, int32_t n);
std::string mid(const std::string &text, int32_t start, int32_t count);
int32_t find(const std::string &text, const std::string &sought, int32_t start, bool ignoreCase);
std::string trim(const std::string &text);
std::string decimal(int32_t value);

}  // namespace textmodel
