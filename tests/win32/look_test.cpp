#include <gtest/gtest.h>

#include <cstdlib>

#include "core/windowdesign.h"
#include "dpi.h"
#include "look.h"

namespace namer::win32 {
namespace {

LOGFONTW fontOf(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return description;
}

class LookAtScale : public testing::TestWithParam<UINT> {};

// The fonts are made for the window's scale: the title's characters 40 pixels high at 100 %, as
// much higher as the scale is; the controls' font the platform's, grown by the same scale.
TEST_P(LookAtScale, MakesFontsForTheScale) {
    const UINT dpi = GetParam();
    const Look scaledLook(dpi);
    const double scale = dpi / 96.0;
    EXPECT_NEAR(-fontOf(scaledLook.titleFont.get()).lfHeight, design::titleFontPixels * scale, 0.5);
    EXPECT_EQ(fontOf(scaledLook.titleFont.get()).lfWeight, design::titleFontWeight);

    const LONG designHeight = std::abs(fontOf(Look(96).controlFont.get()).lfHeight);
    ASSERT_GT(designHeight, 0);
    EXPECT_NEAR(std::abs(fontOf(scaledLook.controlFont.get()).lfHeight), designHeight * scale, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Scales, LookAtScale, testing::Values(96u, 120u, 144u, 192u, 288u));

class WindowsSevenMetrics : public testing::TestWithParam<UINT> {};

// Where Windows 7 and 8.1 lack the functions made for a DPI, the program scales the system's
// values itself: the message font and the scroll bar's width come out as the platform's own
// functions for that DPI give them.
TEST_P(WindowsSevenMetrics, MatchThePlatformsMetricsForTheDpi) {
    const UINT dpi = GetParam();
    NONCLIENTMETRICSW scaled{};
    ASSERT_TRUE(systemNonClientMetricsAt(scaled, dpi));
    NONCLIENTMETRICSW platforms{};
    platforms.cbSize = sizeof platforms;
    ASSERT_TRUE(
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof platforms, &platforms, 0, dpi));
    EXPECT_NEAR(scaled.lfMessageFont.lfHeight, platforms.lfMessageFont.lfHeight, 1);
    EXPECT_STREQ(scaled.lfMessageFont.lfFaceName, platforms.lfMessageFont.lfFaceName);
    EXPECT_NEAR(systemMetricAt(SM_CXVSCROLL, dpi), GetSystemMetricsForDpi(SM_CXVSCROLL, dpi), 1);
    EXPECT_NEAR(systemMetricAt(SM_CXICON, dpi), GetSystemMetricsForDpi(SM_CXICON, dpi), 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowsSevenMetrics, testing::Values(96u, 120u, 144u, 192u));

}  // namespace
}  // namespace namer::win32
