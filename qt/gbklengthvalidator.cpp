#include "qt/gbklengthvalidator.h"

#include <string_view>

#include <QStringView>

#include "core/gbkfit.h"

GbkLengthValidator::GbkLengthValidator(int maxBytes, QObject *parent)
    : QValidator(parent), maxBytes(maxBytes) {}

QValidator::State GbkLengthValidator::validate(QString &input, int &pos) const {
    // What was just typed or pasted ends at the cursor. The text after the cursor stays; of the
    // text before it, the start that fits beside it does, so a paste keeps what fits and a
    // keystroke too many is refused. Only what fits is ever converted, however long the paste.
    const QStringView view(input);
    const std::u16string_view text(view.utf16(), static_cast<size_t>(view.size()));
    const auto cursor = static_cast<size_t>(pos);
    const std::u16string_view after = text.substr(cursor);
    const namer::GbkFit afterFit = namer::fitToGbkBytes(after, maxBytes);
    if (afterFit.units < after.size())
        return Invalid;
    const namer::GbkFit beforeFit =
        namer::fitToGbkBytes(text.substr(0, cursor), maxBytes - afterFit.bytes);
    input.remove(static_cast<qsizetype>(beforeFit.units),
                 static_cast<qsizetype>(cursor - beforeFit.units));
    pos = static_cast<int>(beforeFit.units);
    return Acceptable;
}
