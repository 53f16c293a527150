#include "qt/textbridge.h"

#include "core/textcodec.h"

QString toQString(const namer::GbkText &text) {
    return QString::fromStdString(namer::utf8FromGbk(text));
}

namer::GbkText toGbkText(const QString &text) {
    // A GbkText holds no zero byte, so a U+0000 typed or pasted is dropped rather than allowed
    // to cut off the rest of the text.
    QString withoutNul = text;
    withoutNul.remove(QChar(u'\0'));
    return namer::gbkFromUtf8(withoutNul.toStdString());
}
