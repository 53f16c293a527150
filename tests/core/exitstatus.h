#pragma once

#include <gtest/gtest.h>

// The process ended with status -1: POSIX reports its low eight bits (255), Windows all 32.
inline bool exitedWithMinusOne(int status) {
    return testing::ExitedWithCode(255)(status) || testing::ExitedWithCode(-1)(status);
}
