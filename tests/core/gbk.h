#pragma once

#include "core/gbktext.h"
#include "core/platform/textcodec.h"

// Test texts are written in UTF-8 source and converted once to GBK here.
inline namer::GbkText gbk(const char *utf8) {
    return namer::gbkFromUtf8(utf8);
}
