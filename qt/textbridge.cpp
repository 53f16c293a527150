#include "qt/textbridge.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include "core/textcodec.h"

QString toQString(const namer::GbkText &text) {
    // Decoding keeps a U+FEFF at the start: it is text here, not a byte order mark to skip.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(namer::utf8FromGbk(text)));
}

namer::GbkText toGbkText(const QString &text) {
    // A GbkText holds no zero byte, so a U+0000 typed or pasted is dropped rather than allowed
    // to cut off the rest of the text.
    QString withoutNul = text;
    withoutNul.remove(QChar(u'\0'));
    return namer::gbkFromUtf8(withoutNul.toStdString());
}
