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
    ApplicationArguments arguments(argc, argv);
    // Begun first, so that the list files are written and read back while the toolkit starts
    // and the window is built; the window takes the stores before it is shown.
    namer::ListLoading lists(namer::platform::listFolder());
    QApplication app(arguments.count(), arguments.values());
    installToolkitTranslations();
    installFatalErrorBox();
    MainWindow window;
    namer::onMainWindowCreated(window, lists);
    window.show();
    return app.exec();
}
