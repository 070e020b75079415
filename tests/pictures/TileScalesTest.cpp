// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/TileScales.h"

#include <gtest/gtest.h>

#include <string>

namespace corvandel::pictures {
namespace {

using forms::Pixels;

// Checks the scale factor chosen by a draw's value and the tile side it leads to. A row goes
// through tileScaleFactor and, when there is a factor, on to scaledSide; the last test checks how
// many faces each draw has.
struct TileScaleRow
{
    const char* name;
    TileScaleDraw draw;
    int value;
    int side; // the tile's side
    int scaled; // 0: the tile keeps its size
};

// Rounding goes to the nearest whole pixel, and halves go to the even one: half of 85 is 42.5 and
// gives 42, half of 87 is 43.5 and gives 44. StarNeon 3 turns 200 into 134, so its factor is
// slightly more than two thirds, which would give 133.
constexpr TileScaleRow kTileScales[] = {
    {"NewThatchNone", TileScaleDraw::NewThatch, 1, 240, 0},
    {"NewThatchSevenEighths", TileScaleDraw::NewThatch, 2, 240, 210},
    {"NewThatchHalf", TileScaleDraw::NewThatch, 5, 192, 96},
    {"PlaidSixTenths", TileScaleDraw::Plaid, 3, 100, 60},
    {"FourSuitsEightyFive", TileScaleDraw::FourSuits, 2, 260, 221},
    {"StarNeonTwoThirdsRounded", TileScaleDraw::StarNeon, 3, 200, 134},
    {"StarNeonFourTenths", TileScaleDraw::StarNeon, 6, 200, 80},
    {"ThatchSecondKeepsItsSize", TileScaleDraw::Thatch, 2, 194, 0},
    {"ThatchSeventyPercentRounded", TileScaleDraw::Thatch, 6, 194, 136},
    {"ThatchHalfRoundsToEven", TileScaleDraw::Thatch, 4, 85, 42},
    {"ThatchHalfRoundsUpToEven", TileScaleDraw::Thatch, 5, 87, 44},
};

class TileScaleTest : public ::testing::TestWithParam<TileScaleRow>
{ };

TEST_P(TileScaleTest, DrawGivesTheScaledSide)
{
    const TileScaleRow& row = GetParam();
    const std::optional<double> factor = tileScaleFactor(row.draw, row.value);
    // No factor means the tile is left unscaled, so there is no side to compare and the row ends
    // here.
    if (row.scaled == 0) {
        EXPECT_FALSE(factor.has_value());
        return;
    }
    ASSERT_TRUE(factor.has_value());
    EXPECT_EQ(scaledSide(Pixels {row.side}, *factor), Pixels {row.scaled});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TileScaleTest, ::testing::ValuesIn(kTileScales), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(TileScalesTest, FacesOfTheDraws)
{
    EXPECT_EQ(tileScaleFaces(TileScaleDraw::NewThatch), 5);
    EXPECT_EQ(tileScaleFaces(TileScaleDraw::Plaid), 3);
    EXPECT_EQ(tileScaleFaces(TileScaleDraw::FourSuits), 3);
    EXPECT_EQ(tileScaleFaces(TileScaleDraw::StarNeon), 6);
    EXPECT_EQ(tileScaleFaces(TileScaleDraw::Thatch), 6);
    // Plaid has three faces, so 4 is the first value out of range and throws, unlike a valid value
    // that merely has no factor.
    EXPECT_THROW(static_cast<void>(tileScaleFactor(TileScaleDraw::Plaid, 4)), std::out_of_range);
}

} // namespace
} // namespace corvandel::pictures
