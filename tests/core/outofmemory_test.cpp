#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <thread>

#include "casename.h"
#include "core/fatalerror.h"
#include "exitstatus.h"

namespace {

// More than any machine has; volatile so that the compiler sees no constant size.
volatile std::size_t hugeSize = std::size_t(1) << 62;
constexpr auto wide = std::align_val_t(64);

struct AllocationCase {
    const char *what;
    std::function<void *()> allocate;

    friend std::ostream &operator<<(std::ostream &os, const AllocationCase &c) {
        return os << c.what;
    }
};

class OutOfMemoryDeathTest : public testing::TestWithParam<AllocationCase> {};

// Every form, the nothrow ones included, ends in the report with the bytes asked for and no
// error code line.
TEST_P(OutOfMemoryDeathTest, ReportsTheBytesAskedForAndEnds) {
    EXPECT_EXIT(GetParam().allocate(), exitedWithMinusOne,
                "^运行时出错!\r\n\r\n错误信息：分配 4611686018427387904 字节内存失败!\r\n$");
}

INSTANTIATE_TEST_SUITE_P(
    Allocations, OutOfMemoryDeathTest,
    testing::Values(
        AllocationCase{"single", [] { return ::operator new(hugeSize); }},
        AllocationCase{"array", [] { return ::operator new[](hugeSize); }},
        AllocationCase{"aligned", [] { return ::operator new(hugeSize, wide); }},
        AllocationCase{"alignedArray", [] { return ::operator new[](hugeSize, wide); }},
        AllocationCase{"nothrow", [] { return ::operator new(hugeSize, std::nothrow); }},
        AllocationCase{"nothrowArray", [] { return ::operator new[](hugeSize, std::nothrow); }},
        AllocationCase{"nothrowAligned",
                       [] { return ::operator new(hugeSize, wide, std::nothrow); }},
        AllocationCase{"nothrowAlignedArray",
                       [] { return ::operator new[](hugeSize, wide, std::nothrow); }}),
    CaseName());

void exitSeven(int32_t, const namer::GbkText &) {
    std::_Exit(7);
}

// Memory running out on a thread other than the one that shows error boxes is reported on
// stderr: the box's handler does not run there.
TEST(OutOfMemoryOnAnotherThreadDeathTest, IsReportedOnStderr) {
    const auto allocateOnHelperThread = [] {
        namer::setFatalErrorHandler(exitSeven);
        std::thread([] { ::operator delete(::operator new(hugeSize)); }).join();
    };
    EXPECT_EXIT(allocateOnHelperThread(), exitedWithMinusOne,
                "分配 4611686018427387904 字节内存失败!");
}

TEST(Allocation, StillWorksAndHonoursAlignment) {
    for (std::size_t alignment : {std::size_t(8), std::size_t(64), std::size_t(4096)}) {
        void *block = ::operator new(100, std::align_val_t(alignment));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u) << alignment;
        static_cast<char *>(block)[99] = 1;
        ::operator delete(block, std::align_val_t(alignment));
    }
    auto *numbers = new int[1000]();
    EXPECT_EQ(numbers[999], 0);
    delete[] numbers;
}

}  // namespace
