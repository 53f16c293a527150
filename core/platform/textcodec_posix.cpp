#include "core/platform/textcodec.h"

#include <iconv.h>

#include <cerrno>

namespace namer {

namespace {

const iconv_t noConverter = reinterpret_cast<iconv_t>(-1);

// One direction of conversion, opened at its first use on a thread and kept open for the
// thread's life: opening looks the character sets up and costs far more than a short text's
// conversion.
class Converter {
public:
    Converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != noConverter) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // The descriptor in its initial shift state, or noConverter when it could not be opened.
    iconv_t reset() const {
        if (cd_ != noConverter) {
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return cd_;
    }

private:
    iconv_t cd_;
};

// Converts with iconv, skipping any input byte that does not decode so that one bad byte costs
// one byte, not the rest of the text.
std::string convert(const Converter &converter, std::string_view input) {
    const iconv_t cd = converter.reset();
    if (cd == noConverter) {
        return {};
    }
    std::string output;
    // Room for Chinese text either way (two bytes of GB18030 are three of UTF-8), which a long
    // text mostly is; anything longer grows the buffer below. Four times the input, zeroed, made
    // a pasted megabyte touch six.
    output.resize(input.size() + input.size() / 2 + 4);
    char *in = const_cast<char *>(input.data());
    size_t inLeft = input.size();
    char *out = output.data();
    size_t outLeft = output.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            const size_t used = output.size() - outLeft;
            output.resize(output.size() * 2);
            out = output.data() + used;
            outLeft = output.size() - used;
        } else {
            // EILSEQ or EINVAL: an undecodable or incomplete sequence.
            ++in;
            --inLeft;
        }
    }
    output.resize(output.size() - outLeft);
    return output;
}

}  // namespace

GbkText gbkFromUtf8(std::string_view utf8) {
    static thread_local const Converter toGbk("GB18030", "UTF-8");
    return GbkText(convert(toGbk, utf8));
}

std::string utf8FromGbk(const GbkText &text) {
    static thread_local const Converter toUtf8("UTF-8", "GB18030");
    return convert(toUtf8, text.bytes());
}

}  // namespace namer
