#pragma once

#include <cstdint>

#include "core/gbktext.h"

namespace namer {

// The fatal error report. A front end installs a handler that shows the error box; fatalError
// never returns: once the handler is done (or when there is none) the process ends with status
// -1, without the exit clean-up.
using FatalErrorHandler = void (*)(int32_t code, const GbkText &message);

// Installs handler for reports made on the calling thread (the user-interface thread), returning
// the one it replaces. A report made on a helper's thread (HelperThread) is written to stderr and
// handed to the user-interface thread, which shows it through handler as soon as it waits for a
// helper; the helper waits meanwhile. Reports made on any other thread, or with no handler
// installed, are written to stderr only.
FatalErrorHandler setFatalErrorHandler(FatalErrorHandler handler);
[[noreturn]] void fatalError(int32_t code, const GbkText &message);

// Whether the handler has begun to show a report: from then on no handler of the window runs,
// in either front end, however the platform delivers its events meanwhile.
bool handlersStopped();

// The text of the report: "运行时出错!", then "错误代码：<code>" unless code is 0, then
// "错误信息：<message>" unless message is empty, with CR LF line breaks.
GbkText fatalErrorText(int32_t code, const GbkText &message);

// The fatal error of a value read from a list store that is not a text (code 5).
[[noreturn]] void reportTypeMismatch();
// The fatal error of memory running out (code 0, "分配 <bytes> 字节内存失败!").
[[noreturn]] void reportOutOfMemory(int64_t bytes);

}  // namespace namer
