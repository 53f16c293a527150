#include <windows.h>

#include <cstdlib>
#include <memory>

#include "core/startup.h"
#include "fatalerrorbox.h"
#include "mainwindow.h"
#include "systemlibraries.h"

namespace {

// Tab moves between the controls; Enter and Esc reach the window as commands it ignores.
int runEventLoop(HWND window) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // Before any DLL is loaded on demand.
    namer::win32::searchSystemFolderOnly();
    std::atexit(namer::releaseListLines);
    // Before any helper thread begins, so that a report made on one reaches the user too.
    namer::win32::installFatalErrorBox();
    const auto window = namer::startMainWindow(
        [instance] { return std::make_unique<namer::win32::MainWindow>(instance); });
    return runEventLoop(window->handle());
}
