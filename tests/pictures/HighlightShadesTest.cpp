// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/HighlightShades.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvandel::pictures {
namespace {

using enum ColourSet;
using forms::rgb;

// Checks the lists of highlight shades for the colour sets and the draw of one shade by a scripted
// roll. A shade is made likelier by listing it twice, so the length of a list and its repeated
// entries both set the odds.
TEST(HighlightShadesTest, ListLengthsOfTheSets)
{
    EXPECT_EQ(ShadeList(Blue).size(), 10U);
    EXPECT_EQ(ShadeList(Green).size(), 8U);
    EXPECT_EQ(ShadeList(Gold).size(), 6U);
    EXPECT_EQ(ShadeList(Orange).size(), 8U);
    EXPECT_EQ(ShadeList(Pink).size(), 8U);
    EXPECT_EQ(ShadeList(Purple).size(), 9U);
    EXPECT_EQ(ShadeList(White).size(), 6U);
}

TEST(HighlightShadesTest, DoubleEntriesComeTwiceAsOften)
{
    EXPECT_EQ(std::ranges::count(ShadeList(Purple), rgb(119, 79, 238)), 2);
    EXPECT_EQ(std::ranges::count(ShadeList(Green), rgb(0, 128, 0)), 2);
    corvandel::testing::ScriptedRandom random;
    // The list has nine entries and rolls count from 1, so 6 and 7 reach the two equal ones and 9
    // the last: the doubled shade comes up two times in nine.
    random.pushRoll(6, 9);
    random.pushRoll(7, 9);
    random.pushRoll(9, 9);
    EXPECT_EQ(drawHighlightShade(Purple, random), rgb(119, 79, 238));
    EXPECT_EQ(drawHighlightShade(Purple, random), rgb(119, 79, 238));
    EXPECT_EQ(drawHighlightShade(Purple, random), rgb(119, 52, 220));
}

TEST(HighlightShadesTest, WhiteGivesOnlyGreysUpToMiddleGrey)
{
    for (const forms::Colour shade : ShadeList(White)) {
        EXPECT_EQ(shade.red, shade.green);
        EXPECT_EQ(shade.green, shade.blue);
        EXPECT_LE(shade.red, 128);
    }
}

TEST(HighlightShadesTest, NoSetDrawsNothing)
{
    corvandel::testing::ScriptedRandom random;
    EXPECT_FALSE(drawHighlightShade(std::nullopt, random).has_value());
}

} // namespace
} // namespace corvandel::pictures
