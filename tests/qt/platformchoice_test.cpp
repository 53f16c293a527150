/*
 * Checks how ApplicationArguments builds the argument list for the application object from argc,
 * argv and three environment variables. The cases show that only a session with both
 * WAYLAND_DISPLAY and DISPLAY set, and with no platform chosen in QT_QPA_PLATFORM or by -platform,
 * gets "-platform xcb" added after the program name. Every other case passes its arguments through
 * unchanged. Each test sets the variables itself, and the fixture puts back the values it saw when
 * constructed.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

#include "qt/platformchoice.h"
#include "tests/core/casename.h"

namespace {

using Arguments = std::vector<std::string>;

// platform, wayland and display set the three variables, where nullptr unsets one. given is the
// command line as main would receive it, and passed is the list expected to come out.
struct SessionCase {
    const char *what;
    const char *platform;  // QT_QPA_PLATFORM, nullptr for unset
    const char *wayland;   // WAYLAND_DISPLAY
    const char *display;   // DISPLAY
    Arguments given;
    Arguments passed;  // to the application object
    friend std::ostream &operator<<(std::ostream &os, const SessionCase &c) { return os << c.what; }
};

// Lets a case state an absent variable as nullptr rather than as an empty value.
void setOrUnset(const char *name, const char *value) {
    if (value != nullptr)
        qputenv(name, QByteArray(value));
    else
        qunsetenv(name);
}

class PlatformChoice : public testing::TestWithParam<SessionCase> {
protected:
    // The variables are restored after every case, so one case's session setup cannot leak into
    // the next test or into the process environment.
    void TearDown() override {
        for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
            setOrUnset(name, saved[name].isNull() ? nullptr : saved[name].constData());
    }

    // Read when the fixture is constructed, before the test body changes the variables.
    std::map<const char *, QByteArray> saved = {{"QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM")},
                                                {"WAYLAND_DISPLAY", qgetenv("WAYLAND_DISPLAY")},
                                                {"DISPLAY", qgetenv("DISPLAY")}};
};

// XWayland is asked for on the command line, and only where it is there and nothing was chosen;
// the environment, which started programs inherit, stays as it was.
TEST_P(PlatformChoice, AsksForXWaylandOnTheCommandLineOnly) {
    const SessionCase &c = GetParam();
    setOrUnset("QT_QPA_PLATFORM", c.platform);
    setOrUnset("WAYLAND_DISPLAY", c.wayland);
    setOrUnset("DISPLAY", c.display);
    // Copied so the strings are writable: argv needs char pointers, which a non-const
    // std::string's data() gives.
    std::vector<std::string> given = c.given;
    std::vector<char *> argv;
    for (std::string &argument : given)
        argv.push_back(argument.data());
    // Ends argv with a null pointer, as a real main receives it with argv[argc] null.
    argv.push_back(nullptr);

    ApplicationArguments arguments(static_cast<int>(given.size()), argv.data());
    const Arguments passed(arguments.values(), arguments.values() + arguments.count());
    EXPECT_EQ(passed, c.passed);
    // The built list must keep that null terminator after its last argument, including when the
    // prefix is inserted.
    EXPECT_EQ(arguments.values()[arguments.count()], nullptr);
    // The choice of XWayland must not be made through QT_QPA_PLATFORM. That variable must stay
    // unset or keep the case's value.
    if (c.platform == nullptr) {
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    } else {
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.platform));
    }
}

// noProgramName hands over an argc of 0 and expects an empty list, with no platform arguments
// added.
INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoice,
    testing::Values(
        SessionCase{"waylandWithXWayland",
                    nullptr,
                    "wayland-0",
                    ":0",
                    {"tavelin-namer"},
                    {"tavelin-namer", "-platform", "xcb"}},
        SessionCase{"waylandWithXWaylandAndArguments",
                    nullptr,
                    "wayland-0",
                    ":0",
                    {"tavelin-namer", "-style", "fusion"},
                    {"tavelin-namer", "-platform", "xcb", "-style", "fusion"}},
        SessionCase{
            "waylandOnly", nullptr, "wayland-0", nullptr, {"tavelin-namer"}, {"tavelin-namer"}},
        SessionCase{"x11", nullptr, nullptr, ":0", {"tavelin-namer"}, {"tavelin-namer"}},
        SessionCase{
            "userChoseWayland", "wayland", "wayland-0", ":0", {"tavelin-namer"}, {"tavelin-namer"}},
        SessionCase{"userChoseWaylandOnTheCommandLine",
                    nullptr,
                    "wayland-0",
                    ":0",
                    {"tavelin-namer", "-platform", "wayland"},
                    {"tavelin-namer", "-platform", "wayland"}},
        SessionCase{"noProgramName", nullptr, "wayland-0", ":0", {}, {}}),
    CaseName());

}  // namespace
