/*
 * Registers the list clean-up for exit, runs start-up on the new window with the list folder, then
 * shows it.
 */
#include <cstdlib>

#include <QApplication>

#include "fatalerrorbox.h"
#include "platform/listfolder.h"
#include "mainwindow.h"
#include "startup.h"

int main(int argc, char *argv[]) {
    std::atexit(namer::releaseListLines);
    QApplication app(argc, argv);
    installFatalErrorBox();
    MainWindow window;
    namer::onMainWindowCreated(window, namer::platform::listFolder());
    window.show();
    return app.exec();
}
