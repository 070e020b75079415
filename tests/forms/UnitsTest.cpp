// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Units.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace corvandel::forms {
namespace {

// Checks how fractions become whole numbers and how twips become pixels, at 15 twips to a pixel.
// Two tables run through parameterised tests, each asking two routes to the same result, a free
// function and a member of a type, so that the routes cannot drift apart. A last test converts
// lengths both ways and adds them.
struct WholeRow
{
    std::string_view name;
    double value;
    Rounding rounding;
    int expected;
};

// HalfEven sends a tie to the even neighbour, so 82.5 goes down and 107.5 goes up. DropFraction
// cuts towards zero, so -3.7 gives -3 and not -4.
constexpr std::array kWholeRows {
    WholeRow {"HalfGoesDownToEven", 82.5, Rounding::HalfEven, 82},
    WholeRow {"HalfGoesUpToEven", 107.5, Rounding::HalfEven, 108},
    WholeRow {"NearestBelowHalf", 10.49, Rounding::HalfEven, 10},
    WholeRow {"NearestAboveHalf", 10.51, Rounding::HalfEven, 11},
    WholeRow {"NegativeHalfToEven", -2.5, Rounding::HalfEven, -2},
    WholeRow {"DropFractionKeepsWholePart", 107.9, Rounding::DropFraction, 107},
    WholeRow {"DropFractionGoesTowardsZero", -3.7, Rounding::DropFraction, -3},
};

class MakeWhole : public ::testing::TestWithParam<WholeRow>
{ };

TEST_P(MakeWhole, RoundsAsAsked)
{
    const WholeRow& row = GetParam();
    EXPECT_EQ(makeWhole(row.value, row.rounding), row.expected);
    EXPECT_EQ(Pixels::fromDouble(row.value, row.rounding).value, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Units, MakeWhole, ::testing::ValuesIn(kWholeRows), [](const auto& info) {
    return std::string(info.param.name);
});

struct TwipsRow
{
    std::string_view name;
    int twips;
    Rounding rounding;
    int pixels;
};

// 320 / 15 is 21.33 and 4630 / 15 is 308.67, while 29 / 15 is 1.93 and still gives 1 when the
// fraction is dropped. Since 15 is odd, whole twips never land on exactly half a pixel.
constexpr std::array kTwipsRows {
    TwipsRow {"ExactPixels", 4875, Rounding::HalfEven, 325},
    TwipsRow {"OneThirdDown", 320, Rounding::HalfEven, 21},
    TwipsRow {"TwoThirdsUp", 4630, Rounding::HalfEven, 309},
    TwipsRow {"DroppedFraction", 29, Rounding::DropFraction, 1},
    TwipsRow {"NegativePlace", -120, Rounding::HalfEven, -8},
};

class TwipsToPixels : public ::testing::TestWithParam<TwipsRow>
{ };

TEST_P(TwipsToPixels, ConvertsFifteenToAPixel)
{
    const TwipsRow& row = GetParam();
    EXPECT_EQ(toPixels(Twips {row.twips}, row.rounding).value, row.pixels);
    EXPECT_EQ(Length(Twips {row.twips}).pixels(row.rounding).value, row.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Units, TwipsToPixels, ::testing::ValuesIn(kTwipsRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(Units, PixelLengthsRoundTripExactly)
{
    using namespace literals;
    const Length length = 572_px;
    // 572 x 15 = 8580, which divides back without a remainder.
    EXPECT_EQ(length.twips().value, 8580);
    EXPECT_EQ(length.pixels().value, 572);
    EXPECT_EQ(length.in(ScaleMode::Twips), 8580);
    EXPECT_EQ(Length::inScale(ScaleMode::Pixels, 20), Length(300_tw));
    // 15 twips are one pixel, so lengths given in different units add up and compare equal.
    EXPECT_EQ(Length(20_px) + Length(15_tw), Length(21_px));
}

} // namespace
} // namespace corvandel::forms
