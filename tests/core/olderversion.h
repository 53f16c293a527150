#pragma once

#include <string>
#include <string_view>

// A version of a list with the same line count that differs from bytes in every byte but the line
// ends.
inline std::string olderVersionOf(std::string_view bytes) {
    std::string older(bytes);
    for (char &byte : older) {
        byte = byte == '\r' || byte == '\n' ? byte : 'x';
    }
    return older;
}
