#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Property checks for the fuzz targets. A failed one prints what it expected and what it got,
// then aborts, so that libFuzzer stops and keeps the input as a crash.
namespace fuzzcheck {

[[noreturn]] inline void fail(std::string_view property) {
    std::fprintf(stderr, "property failed: %.*s\n", static_cast<int>(property.size()),
                 property.data());
    std::abort();
}

inline void require(bool holds, std::string_view property) {
    if (!holds) {
        fail(property);
    }
}

inline void printBytes(const char *label, std::string_view bytes) {
    std::fprintf(stderr, "%s (%zu bytes):", label, bytes.size());
    for (const char byte : bytes) {
        std::fprintf(stderr, " %02X", static_cast<unsigned char>(byte));
    }
    std::fprintf(stderr, "\n");
}

inline void requireBytes(std::string_view property, std::string_view got,
                         std::string_view expected) {
    if (got != expected) {
        printBytes("got     ", got);
        printBytes("expected", expected);
        fail(property);
    }
}

inline void requireNumber(std::string_view property, int64_t got, int64_t expected) {
    if (got != expected) {
        std::fprintf(stderr, "got %lld, expected %lld\n", static_cast<long long>(got),
                     static_cast<long long>(expected));
        fail(property);
    }
}

}  // namespace fuzzcheck
