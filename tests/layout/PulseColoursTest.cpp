// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/PulseColours.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::layout {
namespace {

using enum PulseColour;
using forms::rgb;

// Turning a colour into its word and back must lose nothing. None has the empty word, so an unset
// text reads as a valid colour.
TEST(PulseColoursTest, WordsRoundTripAndEmptyIsNone)
{
    for (const PulseColour colour : {None, Blue, Red, Green, Yellow, Black}) {
        EXPECT_EQ(pulseColourFromWord(pulseColourWord(colour)), colour);
    }
    EXPECT_EQ(pulseColourWord(Yellow), "YELLOW");
    EXPECT_EQ(pulseColourFromWord(""), None);
    // Words are matched with their case. An unknown word gives no value at all, which is different
    // from None.
    EXPECT_EQ(pulseColourFromWord("red"), std::nullopt);
}

// A colour at one level, with the label colour, which ignores the level, and the shade, which
// follows it.
struct ShadeRow
{
    std::string_view name;
    PulseColour colour;
    // The level replaces the channels that are 0 in the full shade: Red at 100 goes from 255, 0, 0
    // to 255, 100, 100.
    int level;
    forms::Colour label;
    forms::Colour shade;
};

// Edge cases: None behaves as Blue, a negative level counts as 0, and 210 is used as it is, not
// cut to 200. Black has no full channel, so 205 lifts all three. Blue's label colour differs from
// its full shade.
constexpr ShadeRow kShadeRows[] = {
    {"BlueFull", Blue, 0, rgb(35, 133, 199), rgb(0, 0, 255)},
    {"BluePale", Blue, 200, rgb(35, 133, 199), rgb(200, 200, 255)},
    {"NonePulsesBlue", None, 60, rgb(35, 133, 199), rgb(60, 60, 255)},
    {"RedHalf", Red, 100, rgb(255, 0, 0), rgb(255, 100, 100)},
    {"GreenAboveTop", Green, 210, rgb(0, 255, 0), rgb(210, 255, 210)},
    {"YellowNegativeIsFull", Yellow, -15, rgb(255, 255, 0), rgb(255, 255, 0)},
    {"BlackPale", Black, 205, rgb(0, 0, 0), rgb(205, 205, 205)},
};

class PulseShadeTest : public ::testing::TestWithParam<ShadeRow>
{ };

TEST_P(PulseShadeTest, LabelColourAndShadeAtLevel)
{
    const ShadeRow& row = GetParam();
    EXPECT_EQ(pulseLabelColour(row.colour), row.label);
    EXPECT_EQ(pulseShade(row.colour, row.level), row.shade);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PulseShadeTest, ::testing::ValuesIn(kShadeRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// A colour set and a draw with the colour they lead to; no value means that the set makes no
// choice.
struct ColourSetRow
{
    std::string_view name;
    std::string_view colourSet;
    int draw;
    std::optional<PulseColour> expected;
};

// The same draw means different colours in different sets: 1 gives Yellow for Orange but Red for
// Green. Set names are matched with their case, so "green" finds nothing.
const ColourSetRow kColourSetRows[] = {
    {"OrangeFirst", "Orange", 1, Yellow},
    {"PinkSecond", "Pink", 2, Blue},
    {"PurpleSecond", "Purple", 2, Red},
    {"BlueThird", "Blue", 3, Green},
    {"GreenFirst", "Green", 1, Red},
    {"GreenThird", "Green", 3, Yellow},
    {"GoldFourth", "Gold", 4, Black},
    {"WhiteFirst", "White", 1, Red},
    {"UnknownSetNoChoice", "", 2, std::nullopt},
    {"LowerCaseIsNoSet", "green", 1, std::nullopt},
};

class PulseColourSetTest : public ::testing::TestWithParam<ColourSetRow>
{ };

TEST_P(PulseColourSetTest, ChoosesByColourSetAndDraw)
{
    EXPECT_EQ(pulseColourForColourSet(GetParam().colourSet, GetParam().draw), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PulseColourSetTest, ::testing::ValuesIn(kColourSetRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// The choice depends on four inputs. The colour set decides in some rows, such as the first draw
// on white velour, where the pattern alone is not enough.
struct CardAreaRow
{
    std::string_view name;
    std::string_view kind;
    std::string_view pattern;
    std::string_view colourSet;
    int draw;
    std::optional<PulseColour> expected;
};

// On white velour, draw 1 gives Blue, Black or Green for the sets Blue, Orange and Purple. A
// pattern counts only under its own kind: TESSELPPL gives Purple's second draw Yellow under Tessel
// but finds nothing under Marble.
const CardAreaRow kCardAreaRows[] = {
    {"VelourBlueFirst", "Velour", "BCKBLU2", "Blue", 1, Yellow},
    {"VelourSilverThreeThird", "Velour", "BCKSLVR3", "Gold", 3, Yellow},
    {"VelourWhiteFirstByBlue", "Velour", "BCKWHT2", "Blue", 1, Blue},
    {"VelourWhiteFirstByOrange", "Velour", "BCKWHT1", "Orange", 1, Black},
    {"VelourWhiteFirstByPurple", "Velour", "BCKWHT3", "Purple", 1, Green},
    {"VelourWhiteSecond", "Velour", "BCKWHT3", "Purple", 2, Red},
    {"VelourUnlistedNoChange", "Velour", "BCKBLU5", "Blue", 1, std::nullopt},
    {"FourSuitsByWord", "4-Suits", "Green", "Green", 2, Green},
    {"PlaidByWord", "Plaid", "Pink", "Green", 2, Blue},
    {"TubesWhiteOneThird", "Tubes", "TUBEWHT1", "Green", 3, Red},
    {"TubesSilverFirst", "Tubes", "TUBESLVR", "Blue", 1, Red},
    {"TubesSilverFirstOrange", "Tubes", "TUBEWHT2", "Orange", 1, Green},
    {"TubesOrangeSecond", "Tubes", "TUBEORNG2", "Orange", 2, Black},
    {"NewThatchGold", "NewThatch", "THNEWGOLD", "Gold", 2, Green},
    {"TesselPurple", "Tessel", "TESSELPPL", "Purple", 2, Yellow},
    {"MarblePurple", "Marble", "MARBLEPPL", "Purple", 2, Yellow},
    {"MarbleOrange", "Marble", "MARBLEORNG", "Orange", 1, Red},
    {"PatternOfAnotherKind", "Marble", "TESSELPPL", "Purple", 1, std::nullopt},
    {"ShellFanHasNoRow", "Shell-Fan", "SHELLFANWHT1A", "White", 1, std::nullopt},
};

class PulseCardAreaTest : public ::testing::TestWithParam<CardAreaRow>
{ };

// An absent result is compared like a colour, so a row can demand that no choice is made.
TEST_P(PulseCardAreaTest, ChoosesByCardAreaPatternAndDraw)
{
    const CardAreaRow& row = GetParam();
    EXPECT_EQ(pulseColourForCardArea(row.kind, row.pattern, row.colourSet, row.draw), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PulseCardAreaTest, ::testing::ValuesIn(kCardAreaRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// This predicate tells beforehand whether a kind takes part in the draw; an empty kind does not.
// Shell-Fan is refused here and also finds no colour in the rows above.
TEST(PulseColoursTest, OnlyTheTabledKindsDrawForTheCardArea)
{
    for (const std::string_view kind :
        {"Velour", "4-Suits", "Plaid", "Tubes", "NewThatch", "Tessel", "Marble"}) {
        EXPECT_TRUE(cardAreaChoosesPulseColour(kind)) << kind;
    }
    for (const std::string_view kind : {"Shell-Fan", "Thatch", "Star-Neon", "Casino", ""}) {
        EXPECT_FALSE(cardAreaChoosesPulseColour(kind)) << kind;
    }
}

// Starting from the colour's own full shade, both functions must agree, also at 210, beyond the
// level of 200 where the fade from another start ends.
TEST(PulseShadeFromTest, TheColoursOwnFullShadeFadesAsTheColourDoes)
{
    for (const int level : {0, 35, 120, 200, 210}) {
        EXPECT_EQ(pulseShadeFrom(PulseColour::Red, forms::rgb(255, 0, 0), level),
            pulseShade(PulseColour::Red, level));
    }
}

// With another starting shade the channels move in a straight line towards the shade at level 200,
// so the start and the end are both met exactly.
TEST(PulseShadeFromTest, AStandInFullShadeFadesFromItselfToTheColoursPalest)
{
    const forms::Colour standIn = forms::rgb(255, 120, 120);
    EXPECT_EQ(pulseShadeFrom(PulseColour::Red, standIn, 0), standIn);
    // Half of the way to 200: 120 + (200 - 120) x 100 / 200 = 160, while the channel at 255 has
    // nowhere to go.
    EXPECT_EQ(pulseShadeFrom(PulseColour::Red, standIn, 100), forms::rgb(255, 160, 160));
    EXPECT_EQ(pulseShadeFrom(PulseColour::Red, standIn, 200), forms::rgb(255, 200, 200));
    // A negative level counts as 0 here too, so the fade never goes darker than its start.
    EXPECT_EQ(pulseShadeFrom(PulseColour::Red, standIn, -5), standIn);
}

} // namespace
} // namespace corvandel::layout
