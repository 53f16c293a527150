/*
 * Routes fatal errors to a modal critical message box showing namer::fatalErrorText, then ends the
 * process at once without exit clean-up. installFatalErrorBox keeps the handler it replaces, which
 * serves runs that have no widget application.
 */
#include "fatalerrorbox.h"

#include <cstdlib>

#include <QApplication>
#include <QMessageBox>

#include "fatalerror.h"
#include "handlerblocker.h"
#include "messagebox.h"
#include "textbridge.h"

using namespace Qt::StringLiterals;

namespace {

// Stays null until installFatalErrorBox runs.
namer::FatalErrorHandler handlerWithoutWindows = nullptr;

void showFatalErrorBox(int32_t code, const namer::GbkText &message) {
    // A core-only application cannot show widgets, so the earlier handler is restored and the
    // error is raised again through it.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr) {
        namer::setFatalErrorHandler(handlerWithoutWindows);
        namer::fatalError(code, message);
        std::_Exit(-1);
    }
    QMessageBox box(QMessageBox::Critical, u"错误"_s,
                    toQString(namer::fatalErrorText(code, message)), QMessageBox::Ok);
    removeButtonIcons(box);
    box.setWindowModality(Qt::ApplicationModal);
    HandlerBlocker blocker(&box);
    box.exec();
    // _Exit: the exit clean-up must not run after a fatal error.
    std::_Exit(-1);
}

}  // namespace

void installFatalErrorBox() {
    handlerWithoutWindows = namer::setFatalErrorHandler(showFatalErrorBox);
}
