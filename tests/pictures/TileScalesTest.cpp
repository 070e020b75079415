// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/TileScales.h"

#include <gtest/gtest.h>

#include <string>

namespace corvandel::pictures {
namespace {

using enum TileScaleDraw;
using forms::Pixels;

struct ScaleRow
{
    const char* name;
    TileScaleDraw draw;
    int value;
    int side; // the tile's side
    int scaled; // 0: the tile keeps its size
};

constexpr ScaleRow kScales[] = {
    {"NewThatchNone", NewThatch, 1, 240, 0},
    {"NewThatchSevenEighths", NewThatch, 2, 240, 210},
    {"NewThatchHalf", NewThatch, 5, 192, 96},
    {"PlaidSixTenths", Plaid, 3, 100, 60},
    {"FourSuitsEightyFive", FourSuits, 2, 260, 221},
    {"StarNeonTwoThirdsRounded", StarNeon, 3, 200, 134},
    {"StarNeonFourTenths", StarNeon, 6, 200, 80},
    {"ThatchSecondKeepsItsSize", Thatch, 2, 194, 0},
    {"ThatchSeventyPercentRounded", Thatch, 6, 194, 136},
    {"ThatchHalfRoundsToEven", Thatch, 4, 85, 42},
    {"ThatchHalfRoundsUpToEven", Thatch, 5, 87, 44},
};

class TileScaleTest : public ::testing::TestWithParam<ScaleRow>
{ };

TEST_P(TileScaleTest, DrawGivesTheScaledSide)
{
    const ScaleRow& row = GetParam();
    const std::optional<double> factor = tileScaleFactor(row.draw, row.value);
    if (row.scaled == 0) {
        EXPECT_FALSE(factor.has_value());
        return;
    }
    ASSERT_TRUE(factor.has_value());
    EXPECT_EQ(scaledSide(Pixels {row.side}, *factor), Pixels {row.scaled});
}

INSTANTIATE_TEST_SUITE_P(Rows, TileScaleTest, ::testing::ValuesIn(kScales), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(TileScalesTest, FacesOfTheDraws)
{
    EXPECT_EQ(tileScaleFaces(NewThatch), 5);
    EXPECT_EQ(tileScaleFaces(Plaid), 3);
    EXPECT_EQ(tileScaleFaces(FourSuits), 3);
    EXPECT_EQ(tileScaleFaces(StarNeon), 6);
    EXPECT_EQ(tileScaleFaces(Thatch), 6);
    EXPECT_THROW(static_cast<void>(tileScaleFactor(Plaid, 4)), std::out_of_range);
}

} // namespace
} // namespace corvandel::pictures
