#include <cstdlib>
#include <memory>

#include <QApplication>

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
    const auto window = namer::startMainWindow([] { return std::make_unique<MainWindow>(); });
    return app.exec();
}
