#pragma once

#include <vector>

// The application object's command line: the program's own, with "-platform xcb" put right after
// the program's name in a Wayland session that offers XWayland, so that the window runs through
// XWayland: a Wayland client cannot place its own windows, and this one centres itself and its
// message boxes over it. A platform the user chose (QT_QPA_PLATFORM, or a -platform argument) is
// left alone. The choice goes on the command line and not into the environment, which the
// programs this one starts would inherit: the browser that the hyperlink opens among them.
class ApplicationArguments {
public:
    ApplicationArguments(int argc, char **argv);
    ApplicationArguments(const ApplicationArguments &) = delete;
    ApplicationArguments &operator=(const ApplicationArguments &) = delete;

    // For QApplication, which keeps both for its whole life and may take arguments out.
    int &count() { return argumentCount; }
    char **values() { return arguments.data(); }

private:
    int argumentCount;
    // Ends with a null pointer, as main's does.
    std::vector<char *> arguments;
};
