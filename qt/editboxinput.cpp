#include "qt/editboxinput.h"

#include <string_view>

#include <QStringView>

#include "core/gbkfit.h"

EditBoxInput::EditBoxInput(std::optional<int> maxBytes, QObject *parent)
    : QValidator(parent), maxBytes(maxBytes) {}

QValidator::State EditBoxInput::validate(QString &input, int &pos) const {
    // What was just typed or pasted ends at the cursor. The text after the cursor stays; of the
    // text before it, the first line does, and of that the start that fits beside the rest, so a
    // paste keeps what fits and a keystroke too many is refused. Only what fits is ever
    // converted, however long the paste.
    const QStringView view(input);
    const std::u16string_view text(view.utf16(), static_cast<size_t>(view.size()));
    const auto cursor = static_cast<size_t>(pos);
    const std::u16string_view after = text.substr(cursor);
    std::size_t kept = namer::firstLineLength(text.substr(0, cursor));
    if (maxBytes) {
        const namer::GbkFit afterFit = namer::fitToGbkBytes(after, *maxBytes);
        if (afterFit.units < after.size())
            return Invalid;
        kept = namer::fitToGbkBytes(text.substr(0, kept), *maxBytes - afterFit.bytes).units;
    }
    input.remove(static_cast<qsizetype>(kept), static_cast<qsizetype>(cursor - kept));
    pos = static_cast<int>(kept);
    return Acceptable;
}
