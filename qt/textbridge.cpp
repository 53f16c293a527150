#include "qt/textbridge.h"

#include <string_view>

#include <QByteArrayView>
#include <QStringDecoder>

#include "core/platform/textcodec.h"

QString toQString(const namer::GbkText &text) {
    // Decoding keeps a U+FEFF at the start: it is text here, not a byte order mark to skip.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString converted = decoder.decode(QByteArrayView(namer::utf8FromGbk(text)));
    // The decoder makes room for one unit per UTF-8 byte, three times what Chinese text needs:
    // a label keeps its caption for as long as it shows it.
    converted.squeeze();
    return converted;
}

namer::GbkText toGbkText(const QString &text) {
    // A GbkText holds no zero byte, so a U+0000 typed or pasted is dropped rather than allowed
    // to cut off the rest of the text.
    if (!text.contains(QChar(u'\0')))
        return namer::gbkFromUtf8(text.toStdString());
    QString withoutNul = text;
    withoutNul.remove(QChar(u'\0'));
    return namer::gbkFromUtf8(withoutNul.toStdString());
}

namer::GbkText RememberingBridge::remember(const QString &text) {
    if (text != shown) {
        held = ::toGbkText(text);
        // A text that GbkText cannot hold as it stands (a U+0000 or half a surrogate pair) is
        // remembered as GbkText gives it back, so that the names repeat what was taken in.
        const bool heldAsItStands =
            !text.contains(QChar(u'\0')) && QStringView(text).isValidUtf16();
        shown = heldAsItStands ? text : ::toQString(held);
        heldComesBackWhole = true;
    }
    return held;
}

QString RememberingBridge::remember(const namer::GbkText &text) {
    if (text != held) {
        shown = ::toQString(text);
        held = text;
        // Bytes that do not decode (half a character at the end, say) are lost on the way.
        heldComesBackWhole = ::toGbkText(shown) == held;
    }
    return shown;
}

QString RememberingBridge::toQString(const namer::GbkText &text) const {
    const std::string_view bytes(text.bytes());
    // GB18030 has no state, so where the remembered text converts without loss, its conversion
    // followed by the rest's is the conversion of the whole.
    if (held.empty() || !heldComesBackWhole || !bytes.starts_with(held.bytes()))
        return ::toQString(text);
    const QString rest = ::toQString(namer::GbkText(bytes.substr(held.bytes().size())));
    QString converted;
    converted.reserve(shown.size() + rest.size());
    converted.append(shown).append(rest);
    return converted;
}
