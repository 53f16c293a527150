#pragma once

#include <QString>

#include "core/gbktext.h"

// The one crossing between control text and GbkText. GbkText is GB18030 underneath, so a
// character that GBK lacks survives the round trip instead of turning into "?".
QString toQString(const namer::GbkText &text);
namer::GbkText toGbkText(const QString &text);

// The same crossing for a text that is read, written back and repeated at the head of other
// texts, as the surname is on every click: it remembers the last text it took in, in both forms,
// so that a surname of megabytes is not converted again for each of those.
class RememberingBridge {
public:
    // toGbkText, remembering text.
    namer::GbkText remember(const QString &text);
    // toQString, remembering text.
    QString remember(const namer::GbkText &text);
    // toQString; the remembered text at the head of text is taken as it is.
    QString toQString(const namer::GbkText &text) const;

private:
    QString shown;
    namer::GbkText held;
    bool heldComesBackWhole = true;
};
