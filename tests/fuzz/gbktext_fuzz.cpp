// Every GBK text operation against the plain model of its rules, for fuzzer-chosen texts
// (any bytes, zero bytes included) and integer arguments.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzcheck.h"
#include "core/gbktext.h"
#include "textmodel.h"

namespace {

// Mostly small positions and counts around the text's bounds, sometimes any 32-bit value, so
// that both the clamping and the overflow edges are reached.
int32_t consumeArgument(FuzzedDataProvider &input) {
    return input.ConsumeBool() ? input.ConsumeIntegralInRange<int32_t>(-3, 70)
                               : input.ConsumeIntegral<int32_t>();
}

// Half of the time a piece of the text itself, so that searches find something.
std::string consumeSought(FuzzedDataProvider &input, const std::string &text) {
    if (input.ConsumeBool() && !text.empty()) {
        const size_t at = input.ConsumeIntegralInRange<size_t>(0, text.size() - 1);
        return text.substr(at, input.ConsumeIntegralInRange<size_t>(0, 4));
    }
    return input.ConsumeRandomLengthString(8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using fuzzcheck::requireBytes;
    using fuzzcheck::requireNumber;
    FuzzedDataProvider input(data, size);
    const int32_t n = consumeArgument(input);
    const int32_t m = consumeArgument(input);
    const bool ignoreCase = input.ConsumeBool();
    const std::string rawText = input.ConsumeRandomLengthString(64);
    const std::string rawSought = consumeSought(input, rawText);
    const std::string rawThird = input.ConsumeRemainingBytesAsString();

    const namer::GbkText text(rawText), sought(rawSought), third(rawThird);
    const std::string t = textmodel::keptBytes(rawText);
    const std::string s = textmodel::keptBytes(rawSought);
    const std::string u = textmodel::keptBytes(rawThird);
    requireBytes("GbkText keeps the bytes before the first zero", text.bytes(), t);
    requireBytes("GbkText keeps the bytes before the first zero", sought.bytes(), s);
    requireBytes("GbkText keeps the bytes before the first zero", third.bytes(), u);

    requireNumber("byteLength", namer::byteLength(text), static_cast<int64_t>(t.size()));
    requireBytes("leftBytes", namer::leftBytes(text, n).bytes(), textmodel::left(t, n));
    requireBytes("midBytes", namer::midBytes(text, n, m).bytes(), textmodel::mid(t, n, m));
    requireNumber("findText", namer::findText(text, sought, n, ignoreCase),
                  textmodel::find(t, s, n, ignoreCase));
    requireBytes("trimBothEnds", namer::trimBothEnds(text).bytes(), textmodel::trim(t));
    fuzzcheck::require(namer::sameText(text, sought) == (t == s), "sameText");
    requireBytes("joinText of two", namer::joinText(text, sought).bytes(), t + s);
    requireBytes("joinText of three", namer::joinText(text, sought, third).bytes(), t + s + u);
    requireBytes("intToText", namer::intToText(n).bytes(), textmodel::decimal(n));
    requireBytes("intToText", namer::intToText(m).bytes(), textmodel::decimal(m));
    return 0;
}
