// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Contrast.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvandel::forms {
namespace {

// Checks the contrast functions against known figures and the colour searches by what their
// results must satisfy. The two parameterised suites send each table row through contrastRatio, or
// through neededContrast and aimedContrast, and compare the answer. The later cases call
// nearestReadable and mixToRead on hand-picked pairs of colour and ground, then measure the result
// with contrastRatio and relativeLuminance. Those cases therefore lean on the measuring functions
// that the first suite pins down.
struct RatioRow
{
    const char* name;
    Colour first;
    Colour second;
    double ratio;
};

// Ratios as the WCAG 2 examples and common checkers give them.
constexpr RatioRow kRatioRows[] = {
    {"BlackOnWhite", colours::kBlack, colours::kWhite, 21.0},
    {"WhiteOnWhite", colours::kWhite, colours::kWhite, 1.0},
    {"Grey777OnWhite", rgb(119, 119, 119), colours::kWhite, 4.48},
    {"Grey767676OnWhite", rgb(118, 118, 118), colours::kWhite, 4.54},
    {"PureBlueOnWhite", rgb(0, 0, 255), colours::kWhite, 8.59},
    {"PureRedOnWhite", rgb(255, 0, 0), colours::kWhite, 4.0},
    {"PureRedOnBlack", rgb(255, 0, 0), colours::kBlack, 5.25},
    {"OrderDoesNotMatter", colours::kWhite, rgb(0, 0, 255), 8.59},
};

class ContrastRatioTest : public ::testing::TestWithParam<RatioRow>
{ };

TEST_P(ContrastRatioTest, MatchesTheKnownRatio)
{
    const RatioRow& row = GetParam();
    // The table holds ratios rounded to two decimals, so half a unit of the last one is allowed:
    // grey 119 on white gives about 4.478 and is listed as 4.48.
    EXPECT_NEAR(contrastRatio(row.first, row.second), row.ratio, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContrastRatioTest, ::testing::ValuesIn(kRatioRows), [](const auto& info) {
        // GoogleTest builds the test's name from this, so row names must be unique and made of
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

struct SizeRow
{
    const char* name;
    double points;
    bool bold;
    double needed;
    // Well over the need for small type, most for regular type under 9 points.
    double aim;
};

// The rows sit on both sides of each limit: bold type needs less from 14 points, plain type from
// 18.
constexpr SizeRow kSizeRows[] = {
    {"SmallPlain", 8.25, false, 4.5, 8.5},
    {"FourteenPlain", 14, false, 4.5, 7.5},
    {"FourteenBold", 14, true, 3.0, 4.5},
    {"JustUnderFourteenBold", 13.5, true, 4.5, 7.5},
    {"EighteenPlain", 18, false, 3.0, 4.5},
    {"NineBold", 9, true, 4.5, 7.5},
    {"TenPlain", 10, false, 4.5, 7.5},
};

class NeededContrastTest : public ::testing::TestWithParam<SizeRow>
{ };

TEST_P(NeededContrastTest, LargeTextNeedsLess)
{
    const SizeRow& row = GetParam();
    // Exact comparison works because the expected values have exact binary forms.
    EXPECT_EQ(neededContrast(Font {"Arial", row.points, row.bold}), row.needed);
}

TEST_P(NeededContrastTest, SmallTypeAimsWellOverItsNeed)
{
    const SizeRow& row = GetParam();
    EXPECT_EQ(aimedContrast(Font {"Arial", row.points, row.bold}), row.aim);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, NeededContrastTest, ::testing::ValuesIn(kSizeRows), [](const auto& info) {
        return std::string(info.param.name);
    });

const Font kSmall {"Arial", 8, false};

TEST(NearestReadable, KeepsAColourThatReads)
{
    EXPECT_EQ(nearestReadable(rgb(0, 0, 128), colours::kWhite, kSmall), rgb(0, 0, 128));
}

TEST(NearestReadable, DarkensAPaleGreyToTheLightestGreyThatReadsOnWhite)
{
    // Grey 150 starts at about 2.96 to 1. Grey 119 gives 4.48 and 118 gives 4.54, so 118 is the
    // first to reach 4.5.
    EXPECT_EQ(nearestReadable(rgb(150, 150, 150), colours::kWhite, kSmall), rgb(118, 118, 118));
}

TEST(NearestReadable, LightensAMidBlueOnDarkNavy)
{
    const Colour navy = rgb(20, 40, 90);
    const Colour blue = rgb(62, 126, 252);
    const Colour shown = nearestReadable(blue, navy, kSmall);
    EXPECT_GE(contrastRatio(shown, navy), 4.5);
    EXPECT_GT(relativeLuminance(shown), relativeLuminance(blue));
    // Lighter, not a swap to black or white.
    EXPECT_NE(shown, colours::kWhite);
    // A plain grey would have equal channels, so this shows that the blue hue survived.
    EXPECT_GT(shown.blue, shown.red);
}

TEST(NearestReadable, LargeTextStopsAtThreeToOne)
{
    const Font large {"Arial", 14.25, true};
    const Colour shown = nearestReadable(rgb(150, 150, 150), colours::kWhite, large);
    EXPECT_GE(contrastRatio(shown, colours::kWhite), 3.0);
    // The upper bound shows that the search stops at the large type's own need.
    EXPECT_LT(contrastRatio(shown, colours::kWhite), 4.5);
}

TEST(NearestReadable, OnAMidGreyOnlyTheDarkSideReaches)
{
    const Colour ground = rgb(119, 119, 119);
    // White on this ground gives only 4.48, while black gives about 4.69.
    const Colour shown = nearestReadable(ground, ground, kSmall);
    EXPECT_GE(contrastRatio(shown, ground), 4.5);
    EXPECT_LT(relativeLuminance(shown), relativeLuminance(ground));
}

TEST(MixToRead, AColourOnTheOtherSideOfTheGroundReadsOnlyOncePastIt)
{
    // Black reads on this grey from below; mixed towards white it must come out lighter than it.
    const Colour ground = rgb(118, 118, 118);
    ASSERT_GE(contrastRatio(colours::kBlack, ground), 3.0);
    const std::optional<Colour> shown = mixToRead(colours::kBlack, colours::kWhite, ground, 3.0);
    // The optional is dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(shown);
    EXPECT_GT(relativeLuminance(*shown), relativeLuminance(ground));
    EXPECT_GE(contrastRatio(*shown, ground), 3.0);
    EXPECT_FALSE(mixToRead(colours::kBlack, colours::kWhite, ground, 5.0)) << "white reaches 4.6";
}

} // namespace
} // namespace corvandel::forms
