#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include <QByteArray>
#include <QtGlobal>

#include "qt/platformchoice.h"

namespace {

struct SessionCase {
    const char *what;
    const char *platform;  // QT_QPA_PLATFORM before, nullptr for unset
    const char *wayland;   // WAYLAND_DISPLAY
    const char *display;   // DISPLAY
    const char *chosen;    // QT_QPA_PLATFORM after, nullptr for unset
    friend std::ostream &operator<<(std::ostream &os, const SessionCase &c) { return os << c.what; }
};

void setOrUnset(const char *name, const char *value) {
    if (value != nullptr)
        qputenv(name, QByteArray(value));
    else
        qunsetenv(name);
}

class PlatformChoice : public testing::TestWithParam<SessionCase> {
protected:
    void TearDown() override {
        for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
            setOrUnset(name, saved[name].isNull() ? nullptr : saved[name].constData());
    }

    std::map<const char *, QByteArray> saved = {{"QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM")},
                                                {"WAYLAND_DISPLAY", qgetenv("WAYLAND_DISPLAY")},
                                                {"DISPLAY", qgetenv("DISPLAY")}};
};

TEST_P(PlatformChoice, UsesXWaylandOnlyWhereItIsThereAndNothingWasChosen) {
    const SessionCase &c = GetParam();
    setOrUnset("QT_QPA_PLATFORM", c.platform);
    setOrUnset("WAYLAND_DISPLAY", c.wayland);
    setOrUnset("DISPLAY", c.display);
    preferXWayland();
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (c.chosen == nullptr) {
        EXPECT_TRUE(chosen.isEmpty()) << chosen.constData();
    } else {
        EXPECT_EQ(chosen, QByteArray(c.chosen));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoice,
    testing::Values(SessionCase{"waylandWithXWayland", nullptr, "wayland-0", ":0", "xcb"},
                    SessionCase{"waylandOnly", nullptr, "wayland-0", nullptr, nullptr},
                    SessionCase{"x11", nullptr, nullptr, ":0", nullptr},
                    SessionCase{"userChoseWayland", "wayland", "wayland-0", ":0", "wayland"}),
    [](const testing::TestParamInfo<SessionCase> &info) { return std::string(info.param.what); });

}  // namespace
