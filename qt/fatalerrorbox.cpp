#include "qt/fatalerrorbox.h"

#include <QApplication>
#include <QMessageBox>

#include "core/fatalerror.h"
#include "qt/handlerblocker.h"
#include "qt/messagebox.h"
#include "qt/textbridge.h"

using namespace Qt::StringLiterals;

namespace {

// Shows the report and returns once the user has closed it; fatalError then ends the process
// with status -1, without the exit clean-up. No handler of the window runs meanwhile.
void showFatalErrorBox(int32_t code, const namer::GbkText &message) {
    QMessageBox box(QMessageBox::Critical, u"错误"_s,
                    toQString(namer::fatalErrorText(code, message)), QMessageBox::Ok);
    removeButtonIcons(box);
    keepOverActiveWindow(box);
    box.setWindowModality(Qt::ApplicationModal);
    HandlerBlocker blocker(&box);
    box.exec();
}

}  // namespace

void installFatalErrorBox() {
    namer::setFatalErrorHandler(showFatalErrorBox);
}
