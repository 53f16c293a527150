#include <windows.h>

#include <cstdlib>

#include "core/platform/listfolder.h"
#include "core/startup.h"
#include "mainwindow.h"
#include "messagebox.h"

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
    std::atexit(namer::releaseListLines);
    namer::win32::installFatalErrorBox();
    namer::win32::MainWindow window(instance);
    namer::onMainWindowCreated(window, namer::platform::listFolder());
    window.show();
    return runEventLoop(window.handle());
}
