/*
 * Tests the seeded random generator behind the name draws. Seeding with a fixed value gives a
 * fixed sequence. randomInRange accepts its bounds in either order, treats negative bounds as
 * zero, and returns at once without drawing when the bounds are equal. Each draw adds at most 15
 * bits of range to the low bound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "random.h"

namespace namer {
namespace {

TEST(RandomTest, SeedOneGivesTheKnownSequence) {
    seedRandom(1);
    std::vector<int32_t> drawn;
    for (int i = 0; i < 4; ++i) {
        // These are the four ahz rows that seed 1 gives in the name generator tests.
        drawn.push_back(randomInRange(1, 1061));
    }
    EXPECT_EQ(drawn, (std::vector<int32_t>{42, 431, 1030, 1037}));
}

TEST(RandomTest, EqualBoundsDoNotAdvanceTheGenerator) {
    seedRandom(1);
    // The next draw is still 42, so equal bounds use up no draw.
    EXPECT_EQ(randomInRange(5, 5), 5);
    EXPECT_EQ(randomInRange(1, 1061), 42);
}

TEST(RandomTest, BoundsInEitherOrderDrawAlike) {
    std::vector<int32_t> forward;
    std::vector<int32_t> backward;
    seedRandom(77);
    for (int i = 0; i < 50; ++i) {
        forward.push_back(randomInRange(1, 10));
    }
    seedRandom(77);
    for (int i = 0; i < 50; ++i) {
        backward.push_back(randomInRange(10, 1));
    }
    EXPECT_EQ(forward, backward);
}

TEST(RandomTest, NegativeBoundsCountAsZero) {
    seedRandom(3);
    for (int i = 0; i < 200; ++i) {
        const int32_t value = randomInRange(-3, 2);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 2);
    }
    // Both bounds become 0, so the only possible result is 0.
    EXPECT_EQ(randomInRange(-7, -1), 0);
}

TEST(RandomTest, DrawsHaveFifteenBits) {
    // The widest span never yields values above low + 32767, and the whole range is reachable.
    seedRandom(12345);
    int32_t highest = 0;
    for (int i = 0; i < 200000; ++i) {
        highest = std::max(highest, randomInRange(0, 2147483647));
    }
    // Exactly 32767: with the widest possible span, no draw ever goes past the low bound plus 15
    // bits.
    EXPECT_EQ(highest, 32767);
}

}  // namespace
}  // namespace namer
