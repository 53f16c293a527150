#include "qt/gbklengthvalidator.h"

#include "qt/textbridge.h"

GbkLengthValidator::GbkLengthValidator(int maxBytes, QObject *parent)
    : QValidator(parent), maxBytes(maxBytes) {}

QValidator::State GbkLengthValidator::validate(QString &input, int &pos) const {
    // What was just typed or pasted ends at the cursor: its tail goes, character by character,
    // until the text fits, so a paste keeps what fits and a keystroke too many is refused.
    while (namer::byteLength(toGbkText(input)) > maxBytes) {
        if (pos <= 0)
            return Invalid;
        const int width =
            pos >= 2 && input.at(pos - 1).isLowSurrogate() && input.at(pos - 2).isHighSurrogate()
                ? 2
                : 1;
        pos -= width;
        input.remove(pos, width);
    }
    return Acceptable;
}
