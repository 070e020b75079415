// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/StartupSkinTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace corvandel::pictures {
namespace {

using enum ColourSet;
using forms::rgb;
using windows::Form3Skin;

// Checks the tables that choose the colours at startup: the colour set for a draw, the picture and
// colours of a start button, and the colour of the small print. The small print has two functions,
// one for startup and one for the full skin, and each has its own table of rows. The white defined
// here is what both are expected to return where they do not use one of the colours passed in.
constexpr forms::Colour kWhite = rgb(255, 255, 255);

TEST(StartupSkinTablesTest, EveryDrawHasOneSetWithBlueTwentySevenTimesAndGreenTwelve)
{
    std::map<ColourSet, int> draws;
    // Runs through every valid draw, 1 to 116. A draw without a set would throw and fail the test.
    for (int draw = 1; draw <= 116; ++draw) {
        ++draws[startupColourSetOfDraw(draw)];
    }
    // The seven counts add up to 116, so no draw can belong to a set that is not listed here.
    EXPECT_EQ(draws[Blue], 27);
    EXPECT_EQ(draws[Green], 12);
    EXPECT_EQ(draws[White], 16);
    EXPECT_EQ(draws[Orange], 19);
    EXPECT_EQ(draws[Gold], 13);
    EXPECT_EQ(draws[Pink], 14);
    EXPECT_EQ(draws[Purple], 15);
    // The first draw past the end throws instead of wrapping round or falling back to a default
    // set.
    EXPECT_THROW(static_cast<void>(startupColourSetOfDraw(117)), std::out_of_range);
}

TEST(StartupSkinTablesTest, StartButtonColoursDifferFromTheFullSkinsForSomeButtons)
{
    const auto blue = startupButtonRow(Blue, 4);
    ASSERT_TRUE(blue.has_value());
    // The picture is a pointer to a member of Form3Skin, so the row names a control without
    // needing a window.
    EXPECT_EQ(blue->picture, &Form3Skin::ImgBlubig4);
    EXPECT_EQ(blue->SkinTextColour, rgb(128, 128, 128));
    EXPECT_EQ(blue->SkinAccentColour, rgb(125, 179, 249));
    // Startup keeps its own text colour for this button. Green button 4 below has the same one in
    // both tables, so neither table can replace the other.
    EXPECT_NE(blue->SkinTextColour, skinButtonRow(Blue, 4)->SkinTextColour);

    const auto pink = startupButtonRow(Pink, 2);
    ASSERT_TRUE(pink.has_value());
    EXPECT_EQ(pink->SkinTextColour, rgb(255, 255, 192));
    EXPECT_EQ(pink->SkinAccentColour, rgb(212, 98, 150));

    const auto purple = startupButtonRow(Purple, 3);
    ASSERT_TRUE(purple.has_value());
    EXPECT_EQ(purple->SkinAccentColour, rgb(121, 139, 225));

    const auto green = startupButtonRow(Green, 4);
    ASSERT_TRUE(green.has_value());
    EXPECT_EQ(green->picture, &Form3Skin::ImgGrnbig1);
    EXPECT_EQ(green->SkinTextColour, skinButtonRow(Green, 4)->SkinTextColour);
}

struct SmallPrintRow
{
    const char* name;
    const char* velour;
    ColourSet set;
    forms::Colour text;
    bool white;
};

// The velour alone does not decide. On BCKSLVR5 the blue set turns white for grey text but keeps
// rgb(192, 255, 255), green keeps its text, and pink turns white.
constexpr SmallPrintRow kSmallPrint[] = {
    {"WhiteAlwaysOnSilver", "BCKSLVR1", White, rgb(0, 0, 0), true},
    {"GreenTextOnGreenVelour", "BCKGRN3", Green, rgb(0, 128, 0), true},
    {"PaleTextOnGreenVelour", "BCKGRN3", Green, rgb(192, 255, 192), false},
    {"GreyTextOnBlueVelour", "BCKBLU2", Blue, rgb(128, 128, 128), true},
    {"GreyTextOnSilverFive", "BCKSLVR5", Blue, rgb(128, 128, 128), true},
    {"BlueTextOnSilverFive", "BCKSLVR5", Blue, rgb(192, 255, 255), false},
    {"GreenKeepsItsTextOnSilverFive", "BCKSLVR5", Green, rgb(0, 128, 0), false},
    {"OtherSetsOnSilverFive", "BCKSLVR5", Pink, rgb(255, 224, 192), true},
    {"OrdinaryVelour", "BCKORNG1", Orange, rgb(255, 255, 192), false},
};

class StartupSmallPrintTest : public ::testing::TestWithParam<SmallPrintRow>
{ };

TEST_P(StartupSmallPrintTest, WhiteWhereTheTextColourWouldNotRead)
{
    const SmallPrintRow& row = GetParam();
    // When no white is needed the text colour passed in must come back unchanged.
    EXPECT_EQ(
        startupSmallPrintColour(row.velour, row.set, row.text), row.white ? kWhite : row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartupSmallPrintTest, ::testing::ValuesIn(kSmallPrint), [](const auto& info) {
        return std::string(info.param.name);
    });

struct SkinSmallPrintRow
{
    const char* name;
    const char* velour;
    ColourSet set;
    int button;
    int draw;
    char expected; // T, A, P, F (tube frame) or W (white)
};

// Pink velour in the pink set looks at button and draw: button 1 with draw 2 gives T, button 4
// with draw 3 gives P, and button 2 with draw 1 gives A. The same velour in the purple set gives
// T, so velour and set must both match.
constexpr SkinSmallPrintRow kSkinSmallPrint[] = {
    {"PinkVelourFirstButtonEarlyDraw", "BCKPINK2", Pink, 1, 2, 'T'},
    {"PinkVelourFirstButtonLateDraw", "BCKPINK2", Pink, 4, 3, 'P'},
    {"PinkVelourOtherButtonEarlyDraw", "BCKPINK2", Pink, 2, 1, 'A'},
    {"PinkVelourInPurpleIsOrdinary", "BCKPINK2", Purple, 2, 1, 'T'},
    {"PurpleVelourFirstButton", "BCKPPL2", Purple, 1, 4, 'P'},
    {"PurpleVelourOtherButton", "BCKPPL2", Purple, 3, 4, 'T'},
    {"WhiteVelourTakesTheTubeFrame", "BCKWHT2", Gold, 1, 1, 'F'},
    {"SilverStaysWhite", "BCKSLVR3", White, 1, 1, 'W'},
};

class SkinSmallPrintTest : public ::testing::TestWithParam<SkinSmallPrintRow>
{ };

TEST_P(SkinSmallPrintTest, VelourSetButtonAndDrawChooseTheColour)
{
    const SkinSmallPrintRow& row = GetParam();
    // Four different colours, so returning the wrong one of them cannot pass unnoticed.
    const SmallPrintInputs inputs {row.velour,
        row.set,
        row.button,
        row.draw,
        rgb(1, 1, 1),
        rgb(2, 2, 2),
        rgb(3, 3, 3),
        rgb(4, 4, 4)};
    // Reads the colours back through the members' names, so the letters stay right whatever order
    // the initialiser above fills them in.
    const std::map<char, forms::Colour> expected {{'T', inputs.SkinTextColour},
        {'A', inputs.SkinAccentColour},
        {'P', inputs.SkinPanelColour},
        {'F', inputs.TubeFrameColour},
        {'W', kWhite}};
    EXPECT_EQ(skinSmallPrintColour(inputs), expected.at(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SkinSmallPrintTest, ::testing::ValuesIn(kSkinSmallPrint), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::pictures
