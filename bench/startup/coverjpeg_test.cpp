/*
 * Checks the floors' JPEG decoding against the embedded 999 x 643 background. It tests the size
 * chosen for several places, and that the decoded pixels match the program's own RGB decoding at
 * the same scale. It also tests that damaged or headerless data fails.
 */
#include "bench/startup/coverjpeg.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/jpegrows.h"
#include "data/picturedata.h"
#include "tests/core/casename.h"

namespace {

struct CoverCase {
    const char *what;
    int width;
    int height;
    floors::PixelSize expected;
    int eighths;  // the scale that gives it
};

class CoveringScale : public testing::TestWithParam<CoverCase> {};

// The background, 999 x 643, at the least n / 8 that is as large as the place in both directions.
const CoverCase coverCases[] = {
    {"picture box inside", 621, 406, {750, 483}, 6},
    {"wide enough at five, too low", 624, 403, {750, 483}, 6},
    {"exactly five eighths", 625, 402, {625, 402}, 5},
    {"one pixel", 1, 1, {125, 81}, 1},
    {"full size", 999, 643, {999, 643}, 8},
    {"larger than the picture", 2000, 2000, {999, 643}, 8},
};

// Worked through the first case: at five eighths the picture is 625 x 402, wide enough for 621 but
// 4 short of 406. Six eighths, at 750 x 483, is therefore the least scale that covers.
TEST_P(CoveringScale, IsTheLeastScaleAtLeastThePlace) {
    const CoverCase &cover = GetParam();
    const auto size =
        floors::coveringSize(namer::embedded::backgroundJpeg, cover.width, cover.height);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, cover.expected.width);
    EXPECT_EQ(size->height, cover.expected.height);
}

// The floor's picture is the program's, pixel for pixel, in the other byte order and opaque.
TEST_P(CoveringScale, DecodesThePicturesPixels) {
    const CoverCase &cover = GetParam();
    const auto [width, height] = cover.expected;
    // Four bytes per pixel with rows packed and no padding, so the stride is the width times 4.
    std::vector<unsigned char> floor(static_cast<size_t>(width * height) * 4);
    ASSERT_TRUE(floors::decodeCovering(namer::embedded::backgroundJpeg, cover.width, cover.height,
                                       floor.data(), std::ptrdiff_t{width} * 4));
    std::vector<unsigned char> program(static_cast<size_t>(width * height) * 3);
    // The program's decoder at the scale the case names, in RGB at three bytes a pixel; pixel
    // indices line up only because this scale gives the expected size.
    ASSERT_TRUE(namer::decodeJpegRows(namer::embedded::backgroundJpeg, 999, 643, cover.eighths,
                                      namer::PixelOrder::rgb, program.data(),
                                      std::ptrdiff_t{width} * 3));
    size_t differing = 0;
    for (size_t pixel = 0; pixel < static_cast<size_t>(width * height); ++pixel) {
        const unsigned char *bgra = &floor[pixel * 4];
        const unsigned char *rgb = &program[pixel * 3];
        // The first three bytes must be the RGB pixel's red, green and blue in reverse order, and
        // alpha must be fully opaque.
        if (bgra[0] != rgb[2] || bgra[1] != rgb[1] || bgra[2] != rgb[0] || bgra[3] != 0xFF)
            ++differing;
    }
    EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(Background, CoveringScale, testing::ValuesIn(coverCases), CaseName());

struct DamageCase {
    const char *what;
    std::string (*damaged)(std::string_view picture);
};

class DamagedPicture : public testing::TestWithParam<DamageCase> {};

// Each case leaves the header readable, so coveringSize still succeeds and only decoding is
// expected to fail.
const DamageCase damageCases[] = {
    {"cut after its header",
     [](std::string_view picture) { return std::string(picture.substr(0, 2000)); }},
    {"cut before its end marker",
     [](std::string_view picture) { return std::string(picture.substr(0, picture.size() - 2)); }},
    {"entropy data overwritten",
     [](std::string_view picture) {
         std::string bytes(picture);
         // Overwrites 64 bytes from the middle with 0xFF, keeping the length, so the header at the
         // start is untouched.
         bytes.replace(bytes.size() / 2, 64, 64, '\xFF');
         return bytes;
     }},
};

TEST_P(DamagedPicture, IsNoPicture) {
    const std::string bytes = GetParam().damaged(namer::embedded::backgroundJpeg);
    const auto size = floors::coveringSize(bytes, 621, 406);
    ASSERT_TRUE(size.has_value());
    std::vector<unsigned char> pixels(static_cast<size_t>(size->width * size->height) * 4);
    EXPECT_FALSE(
        floors::decodeCovering(bytes, 621, 406, pixels.data(), std::ptrdiff_t{size->width} * 4));
}

INSTANTIATE_TEST_SUITE_P(Background, DamagedPicture, testing::ValuesIn(damageCases), CaseName());

// Both plain text and a header cut at 100 bytes give nothing, rather than a guessed size.
TEST(CoveringSize, IsNothingWithoutAHeader) {
    EXPECT_FALSE(floors::coveringSize("not a picture", 621, 406).has_value());
    EXPECT_FALSE(
        floors::coveringSize(namer::embedded::backgroundJpeg.substr(0, 100), 621, 406).has_value());
}

}  // namespace
