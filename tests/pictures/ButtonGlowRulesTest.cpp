// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ButtonGlowRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvandel::pictures {
namespace {

using enum ColourSet;

// A colour set and a draw with the style they must give.
struct StyleRow
{
    const char* name;
    ColourSet set;
    int draw;
    // The `ImgBtnz` element of the still picture, shown when no glow runs.
    int base;
    const char* style;
};

// Blue has two families, draws 1 to 3 on still picture 2 and draws 4 to 6 on 34. From 34 on the
// bases lie 5 apart, a still picture and its four frames: Gold rests on 39 and glows through 40 to
// 43.
constexpr StyleRow kStyles[] = {
    {"BlueFirst", Blue, 1, 2, "BluFA"},
    {"BlueSecond", Blue, 2, 2, "BluUpFA"},
    {"BlueThird", Blue, 3, 2, "BluDwnUpFA"},
    {"BlueFourthIsTheSecondFamily", Blue, 4, 34, "Blu2UpFA"},
    {"BlueFifth", Blue, 5, 34, "Blu2FA"},
    {"BlueSixth", Blue, 6, 34, "Blu2DwnUpFA"},
    {"GoldFifth", Gold, 5, 39, "GoldFA"},
    {"GreenSecond", Green, 2, 44, "GreenDwnUp"},
    {"OrangeFirst", Orange, 1, 49, "OrangeUp"},
    {"PinkFirst", Pink, 1, 54, "PinkDwnUp"},
    {"PurpleThird", Purple, 3, 59, "PurpleUp"},
    {"WhiteSixth", White, 6, 64, "WhiteFA"},
};

class GlowStyleTest : public ::testing::TestWithParam<StyleRow>
{ };

// Compares the whole GlowStyle, so a right name with the wrong still picture fails too.
TEST_P(GlowStyleTest, SetAndDrawChooseTheStyleAndStillPicture)
{
    const StyleRow& row = GetParam();
    EXPECT_EQ(glowStyleOf(row.set, row.draw), (GlowStyle {row.base, row.style}));
}

INSTANTIATE_TEST_SUITE_P(Rows, GlowStyleTest, ::testing::ValuesIn(kStyles), [](const auto& info) {
    return std::string(info.param.name);
});

// The frames a glow shows over ticks, from the frame and direction it starts with.
std::vector<int> framesShown(const char* mode, int ticks, int frame = 0, int direction = 0)
{
    std::vector<int> shown;
    for (int tick = 0; tick < ticks; ++tick) {
        // glowTick keeps nothing between calls. Frame and direction go in and come back in the
        // step, and the loop hands them on to the next tick.
        const GlowStep step = glowTick(mode, frame, direction);
        // A tick without a frame adds nothing, so the list can be shorter than the number of
        // ticks.
        if (step.frame) {
            shown.push_back(*step.frame);
        }
        frame = step.GlowFrame;
        direction = step.GlowDirection;
    }
    return shown;
}

// Starting frame 0 lies outside 40 to 43, so the first tick enters the family at 40. After 43 the
// loop jumps back to 40.
TEST(ButtonGlowRulesTest, RisingLoopRestartsAtItsLowestFrame)
{
    EXPECT_EQ(framesShown("GoldFA", 6), (std::vector<int> {40, 41, 42, 43, 40, 41}));
}

// The same start from outside enters a falling family at its top, 9, and after 6 it jumps back
// there.
TEST(ButtonGlowRulesTest, FallingLoopRestartsAtItsHighestFrame)
{
    EXPECT_EQ(framesShown("BluUpFA", 6), (std::vector<int> {9, 8, 7, 6, 9, 8}));
}

// At an end the direction turns without moving the frame, hence 58 twice and 55 twice: a full
// round takes eight ticks for four frames.
TEST(ButtonGlowRulesTest, BackAndForthShowsEachEndTwice)
{
    EXPECT_EQ(
        framesShown("PinkDwnUp", 10), (std::vector<int> {55, 56, 57, 58, 58, 57, 56, 55, 55, 56}));
}

// A stopped glow, an empty style and an unknown family all give no frame. The step resets frame
// and direction whatever came in, here 57 and -1, so the next glow does not go on from old values.
TEST(ButtonGlowRulesTest, NoFamilyDrawsNothingAndStartsAgain)
{
    const GlowStep step = glowTick("NA", 57, -1);
    EXPECT_FALSE(step.frame.has_value());
    EXPECT_EQ(step.GlowFrame, 1);
    EXPECT_EQ(step.GlowDirection, 0);
    EXPECT_FALSE(glowTick("", 3, 0).frame.has_value());
    EXPECT_FALSE(glowTick("Blu3FA", 3, 0).frame.has_value());
}

TEST(ButtonGlowRulesTest, ANewStyleBringsTheFrameIntoItsFamily)
{
    // The Blue glow of the last skin left frame 38 behind; the White skin's glow starts in its own
    // frames.
    EXPECT_EQ(framesShown("WhiteUp", 2, 38, 0), (std::vector<int> {68, 67}));
    // A frame far above the family is brought in as well: 600 becomes Green's lowest, 45.
    EXPECT_EQ(framesShown("GreenDwnUp", 1, 600, 0), (std::vector<int> {45}));
}

// The spelling of the ending depends on the family: Blue's falling style carries FA, while Gold
// knows no GoldUpFA. A near miss must give no family and not the nearest one.
TEST(ButtonGlowRulesTest, StyleSpellings)
{
    EXPECT_EQ(glowFamilyOf("Blu2UpFA"), (GlowFamily {35, 38, GlowLoop::Falling}));
    EXPECT_EQ(glowFamilyOf("GoldDwnUp"), (GlowFamily {40, 43, GlowLoop::BackAndForth}));
    EXPECT_FALSE(glowFamilyOf("GoldUpFA").has_value());
    EXPECT_FALSE(glowFamilyOf("BluUp").has_value());
}

} // namespace
} // namespace corvandel::pictures
