#include "qt/platformchoice.h"

#include <algorithm>
#include <string_view>

#include <QtGlobal>

namespace {

// QApplication takes its arguments as writable strings.
char platformOption[] = "-platform";
char xcbPlatform[] = "xcb";

bool platformChosen(const std::vector<char *> &arguments) {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           std::any_of(arguments.begin(), arguments.end(), [](const char *argument) {
               return argument == std::string_view("-platform") ||
                      argument == std::string_view("--platform");
           });
}

}  // namespace

ApplicationArguments::ApplicationArguments(int argc, char **argv) : arguments(argv, argv + argc) {
    // Without even the program's name (argc 0), the toolkit would take the option for it.
    if (argc > 0 && !platformChosen(arguments) && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        // In front of the user's own arguments, after the program's name.
        arguments.insert(arguments.begin() + 1, {platformOption, xcbPlatform});
    }
    argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
}
