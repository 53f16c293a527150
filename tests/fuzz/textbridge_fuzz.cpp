// What a control can hold crosses to GbkText and back unchanged, but for the losses that
// expectedAfterRoundTrip lists; and the text that comes back crosses again without any change.
// The input is read as UTF-16 code units, so unpaired surrogates come up as well.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include <QString>
#include <QStringView>

#include "fuzzcheck.h"
#include "qt/textbridge.h"

namespace {

// Private use code points that GB18030-2005 gave to characters which Unicode has since encoded
// elsewhere: glibc's GB18030 has no bytes for them, so the converter drops them.
struct Range {
    char16_t first;
    char16_t last;
};
constexpr Range withoutGb18030[] = {
    {0xE78D, 0xE796}, {0xE816, 0xE818}, {0xE81E, 0xE81E}, {0xE826, 0xE826}, {0xE82B, 0xE82C},
    {0xE831, 0xE832}, {0xE83B, 0xE83B}, {0xE843, 0xE843}, {0xE854, 0xE855}, {0xE864, 0xE864}};

bool hasGb18030Form(QChar unit) {
    return std::none_of(std::begin(withoutGb18030), std::end(withoutGb18030),
                        [unit](Range r) { return unit >= r.first && unit <= r.last; });
}

// U+0000 is dropped: a GbkText holds no zero byte. That happens first, so two unpaired
// surrogates on either side of it become a pair. An unpaired surrogate is no character: Qt's
// UTF-8 encoder writes "?" in its place. The code points above are dropped.
QString expectedAfterRoundTrip(QStringView typed) {
    QString withoutNul = typed.toString();
    withoutNul.remove(QChar(u'\0'));
    QString expected;
    for (qsizetype i = 0; i < withoutNul.size(); ++i) {
        const QChar unit = withoutNul[i];
        const bool pairStart = unit.isHighSurrogate() && i + 1 < withoutNul.size() &&
                               withoutNul[i + 1].isLowSurrogate();
        if (pairStart) {
            expected += unit;
            expected += withoutNul[++i];
        } else if (unit.isSurrogate()) {
            expected += u'?';
        } else if (hasGb18030Form(unit)) {
            expected += unit;
        }
    }
    return expected;
}

// The code units as bytes, so that texts compare exactly and a failure shows them in hex.
std::string_view utf16Bytes(const QString &text) {
    return {reinterpret_cast<const char *>(text.utf16()),
            static_cast<size_t>(text.size()) * sizeof(char16_t)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const QStringView typed(units);

    const namer::GbkText converted = toGbkText(typed.toString());
    const QString back = toQString(converted);
    const QString expected = expectedAfterRoundTrip(typed);
    fuzzcheck::requireBytes("the text comes back but for the listed losses", utf16Bytes(back),
                            utf16Bytes(expected));
    fuzzcheck::require(toGbkText(back) == converted, "the text that came back is stable");
    return 0;
}
