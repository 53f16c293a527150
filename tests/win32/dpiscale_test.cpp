#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "controltable.h"
#include "dpiscale.h"

namespace namer::win32 {
namespace {

// 100 % to 300 %, the scales Windows offers, and one that no monitor uses.
const UINT scales[] = {96, 120, 144, 168, 192, 240, 288, 97};

// Each control's rectangle in the main window's client area at dpi, found by adding the scaled
// places of its parents, as the platform places nested windows.
std::map<int, RECT> windowPlaces(UINT dpi) {
    std::map<int, RECT> places;
    for (const ControlDesign &planned : controlTable()) {
        RECT place = scaledPlace(planned.place, planned.parentOrigin, dpi);
        if (planned.parent != 0) {
            const RECT &parent = places.at(planned.parent);
            OffsetRect(&place, parent.left, parent.top);
        }
        places[planned.id] = place;
    }
    return places;
}

std::map<int, RECT> designPlaces() {
    std::map<int, RECT> places;
    for (const ControlDesign &planned : controlTable()) {
        const design::Rect &edges = planned.place;
        places[planned.id] = {
            planned.parentOrigin.x + edges.left, planned.parentOrigin.y + edges.top,
            planned.parentOrigin.x + edges.right(), planned.parentOrigin.y + edges.bottom()};
    }
    return places;
}

std::vector<LONG RECT::*> edges() {
    return {&RECT::left, &RECT::top, &RECT::right, &RECT::bottom};
}

class ScaledPlaces : public testing::TestWithParam<UINT> {};

// Every edge, in the window's coordinates, is the design's edge times the scale, rounded to the
// nearest pixel, however deep the control is nested.
TEST_P(ScaledPlaces, LieWithinHalfAPixelOfTheExactlyScaledDesign) {
    const UINT dpi = GetParam();
    const std::map<int, RECT> design = designPlaces();
    for (const auto &[id, place] : windowPlaces(dpi)) {
        for (LONG RECT::*edge : edges()) {
            EXPECT_LE(std::abs(place.*edge - design.at(id).*edge * dpi / 96.0), 0.5)
                << "control " << id;
        }
    }
}

// Edges that meet in the design meet at the scale too: the borders of neighbours touch, with no
// gap and no overlap that the design lacks.
TEST_P(ScaledPlaces, MeetWhereTheDesignsMeet) {
    const UINT dpi = GetParam();
    const std::map<int, RECT> design = designPlaces();
    const std::map<int, RECT> scaled = windowPlaces(dpi);
    int meetings = 0;
    for (const auto &[first, firstPlace] : design) {
        for (const auto &[second, secondPlace] : design) {
            if (first == second)
                continue;
            for (LONG RECT::*a : edges()) {
                for (LONG RECT::*b : edges()) {
                    const bool sameAxis = (a == &RECT::left || a == &RECT::right) ==
                                          (b == &RECT::left || b == &RECT::right);
                    if (!sameAxis || firstPlace.*a != secondPlace.*b)
                        continue;
                    ++meetings;
                    EXPECT_EQ(scaled.at(first).*a, scaled.at(second).*b)
                        << "controls " << first << " and " << second;
                }
            }
        }
    }
    EXPECT_GT(meetings, 0) << "the design has edges that meet";
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPlaces, testing::ValuesIn(scales));

TEST(ScaledPlaces, AreTheDesignsAtOneHundredPercent) {
    const std::map<int, RECT> design = designPlaces();
    for (const auto &[id, place] : windowPlaces(designDpi))
        EXPECT_TRUE(EqualRect(&place, &design.at(id))) << "control " << id;
}

struct LineCase {
    UINT dpi;
    int width;
};

// A one-pixel line of the design is a whole number of device pixels: one up to 199 %, then the
// whole part of the scale.
TEST(LineWidth, IsAWholeNumberOfDevicePixels) {
    const LineCase cases[] = {{96, 1},  {120, 1}, {144, 1}, {191, 1},
                              {192, 2}, {240, 2}, {288, 3}, {72, 1}};
    for (const LineCase &line : cases)
        EXPECT_EQ(lineWidth(line.dpi), line.width) << line.dpi << " dpi";
}

}  // namespace
}  // namespace namer::win32
