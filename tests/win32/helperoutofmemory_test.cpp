#include <gtest/gtest.h>

#include <cstddef>
#include <new>

#include "../core/exitstatus.h"
#include "core/helperthread.h"
#include "fatalerrorbox.h"
#include "fatalerrorboxprobe.h"

namespace namer::win32 {
namespace {

// More than any machine has; volatile so that the compiler sees no constant size.
volatile std::size_t hugeSize = std::size_t(1) << 62;

// Memory running out on a helper thread, such as start-up's list loading: the report goes to
// stderr, then the user-interface thread, which waits for the helper, shows it in the fatal error
// box; closing it ends the process with -1.
TEST(HelperOutOfMemoryDeathTest, ShowsTheBoxOnTheUserInterfaceThreadThenEndsWithMinusOne) {
    const auto startUp = [] {
        installFatalErrorBox();
        closeFatalErrorBoxOnceShown();
        HelperThread helper([] { ::operator delete(::operator new(hugeSize)); });
        helper.wait();
    };
    EXPECT_EXIT(startUp(), exitedWithMinusOne,
                "^运行时出错!\r\n\r\n错误信息：分配 4611686018427387904 字节内存失败!\r\n"
                "text=运行时出错!//错误信息：分配 4611686018427387904 字节内存失败!/, stop icon "
                "1, owner 0, handlers stopped 1, shown by the reporting thread 1\n$");
}

}  // namespace
}  // namespace namer::win32
