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
    QApplication app(arguments.count(), arguments.values());
    // Before any helper thread begins, so that a report made on one reaches the user too.
    installFatalErrorBox();
    installToolkitTranslations();
    // Begun only once the toolkit stands, since a toolkit that cannot start (no display) ends the
    // process at once; the list files are then written and read back while the window is built,
    // and the window takes the stores before it is shown.
    namer::ListLoading lists(namer::platform::listFolder());
    MainWindow window;
    namer::onMainWindowCreated(window, lists);
    window.show();
    return app.exec();
}
