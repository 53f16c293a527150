#include <cstdlib>

#include <QApplication>

#include "core/platform/listfolder.h"
#include "core/startup.h"
#include "qt/fatalerrorbox.h"
#include "qt/mainwindow.h"
#include "qt/platformchoice.h"
#include "qt/toolkittranslations.h"

int main(int argc, char *argv[]) {
    std::atexit(namer::releaseListLines);
    preferXWayland();
    QApplication app(argc, argv);
    installToolkitTranslations();
    installFatalErrorBox();
    MainWindow window;
    namer::onMainWindowCreated(window, namer::platform::listFolder());
    window.show();
    return app.exec();
}
