// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ColourSetTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace corvandel::pictures {
namespace {

using enum ColourSet;
using forms::rgb;
using windows::Form3Skin;

// Pins the tables that turn a colour set and its drawn numbers into bars, pictures, colours and
// resource names. A draw gives the set, the bar and button picks give the frame bar index, and
// that index with a further pick gives the tube, velour and tube colour names. The larger tables
// run as parameterised suites with one named test for each row, while small lookups are checked
// directly. The tests share just constant rows, so they can run in any order.
TEST(ColourSetTablesTest, BlueHasSixDrawsInThirtySixAndEveryOtherSetFive)
{
    std::map<ColourSet, int> draws;
    for (int draw = 1; draw <= 36; ++draw) {
        ++draws[colourSetOfDraw(draw)];
    }
    EXPECT_EQ(draws[Blue], 6);
    // Six for Blue and 6 x 5 = 30 for the others add up to 36, so no draw is left over.
    for (const ColourSet set : {Gold, Green, Orange, Pink, Purple, White}) {
        EXPECT_EQ(draws[set], 5) << colourSetWord(set);
    }
    // The counts alone would pass with the numbers shuffled; these three fix where some of them
    // lie, both ends included.
    EXPECT_EQ(colourSetOfDraw(36), Blue);
    EXPECT_EQ(colourSetOfDraw(1), White);
    EXPECT_EQ(colourSetOfDraw(27), Gold);
}

TEST(ColourSetTablesTest, PickRangesOfTheSets)
{
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The six numbers are matched by position.
    EXPECT_EQ(variantRanges(Blue), (SkinVariantPicks {3, 5, 3, 6, 4, 4}));
    EXPECT_EQ(variantRanges(Purple), (SkinVariantPicks {4, 3, 4, 4, 6, 4}));
    EXPECT_EQ(variantRanges(White), (SkinVariantPicks {4, 3, 3, 3, 3, 3}));
}

// The set and its two picks go in, the index comes out. The name becomes part of the test's name,
// so it must be unique in the table and hold just letters, digits or underscores.
struct BarRow
{
    const char* name;
    ColourSet set;
    int bar;
    int button;
    int FrameBarIndex;
};

// In Purple the button takes part in the choice: buttons 1 and 2 lead to 8 or 9, button 3 to 10 or
// 12. Index 12 is reached from Blue and Purple, 13 from Green, Pink and White, so an index doesn't
// tell the set.
constexpr BarRow kBars[] = {
    {"BlueThirdBarIsWhite", Blue, 3, 4, 12},
    {"GoldHighBar", Gold, 4, 2, 4},
    {"GreenLowBar", Green, 3, 1, 11},
    {"GreenHighBarIsWhite", Green, 5, 1, 13},
    {"OrangeLowBarFirstButton", Orange, 2, 1, 5},
    {"OrangeHighBarFirstButton", Orange, 3, 1, 6},
    {"OrangeLowBarOtherButton", Orange, 1, 3, 6},
    {"OrangeHighBarOtherButton", Orange, 4, 2, 7},
    {"PinkHighBarIsWhite", Pink, 4, 1, 13},
    {"PurpleLowBarLowButton", Purple, 1, 2, 8},
    {"PurpleHighBarLowButton", Purple, 3, 1, 9},
    {"PurpleLowBarThirdButton", Purple, 2, 3, 10},
    {"PurpleHighBarThirdButton", Purple, 4, 3, 12},
    {"WhiteHighBar", White, 3, 1, 13},
};

class FrameBarTest : public ::testing::TestWithParam<BarRow>
{ };

TEST_P(FrameBarTest, BarAndButtonPicksChooseTheBar)
{
    const BarRow& row = GetParam();
    EXPECT_EQ(frameBarIndexFor(row.set, row.bar, row.button), row.FrameBarIndex);
}

INSTANTIATE_TEST_SUITE_P(Rows, FrameBarTest, ::testing::ValuesIn(kBars), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(ColourSetTablesTest, NoBarBeforeThePicksAreDrawn)
{
    EXPECT_FALSE(frameBarIndexFor(Blue, 0, 0).has_value());
}

TEST(ColourSetTablesTest, ButtonRowsGivePictureKeyColoursAndCloseBox)
{
    const auto blue = skinButtonRow(Blue, 4);
    ASSERT_TRUE(blue.has_value());
    // The row holds a pointer to a member of the skin form, so it names a control without any form
    // existing.
    EXPECT_EQ(blue->picture, &Form3Skin::ImgBlubig4);
    EXPECT_EQ(blue->SkinTextColour, rgb(22, 64, 114));
    EXPECT_EQ(blue->SkinAccentColour, rgb(225, 227, 244));
    EXPECT_EQ(blue->panelColour, rgb(200, 215, 236));
    EXPECT_EQ(blue->exitName, "EXITBLU4");

    const auto gold = skinButtonRow(Gold, 3);
    ASSERT_TRUE(gold.has_value());
    // The button's number isn't the picture's number: Gold button 3 uses picture 1 and EXITGLD1,
    // Pink button 3 uses picture 2.
    EXPECT_EQ(gold->picture, &Form3Skin::ImgGldbig1);
    EXPECT_EQ(gold->exitName, "EXITGLD1");

    const auto pink = skinButtonRow(Pink, 3);
    ASSERT_TRUE(pink.has_value());
    EXPECT_EQ(pink->picture, &Form3Skin::ImgPnkbig2);
    EXPECT_EQ(pink->SkinTextColour, rgb(173, 82, 113));

    const auto white = skinButtonRow(White, 2);
    ASSERT_TRUE(white.has_value());
    EXPECT_EQ(white->picture, &Form3Skin::ImgSlvrbig);
    EXPECT_EQ(white->exitName, "EXITSLVR");

    EXPECT_FALSE(skinButtonRow(Orange, 4).has_value());
}

struct NameRow
{
    const char* name;
    ColourSet set;
    int pick;
    int FrameBarIndex;
    const char* tube;
    const char* velour;
};

// The bar can change both names for the same pick: Orange pick 2 gives TUBEORNG2 and BCKORNG2
// under bar 6, but TUBEORNG3 and BCKRED1 under bar 7.
constexpr NameRow kNames[] = {
    {"BlueThird", Blue, 3, 12, "TUBEWHT1", "BCKBLU3"},
    {"BlueFirst", Blue, 1, 1, "TUBEBLU1", "BCKBLU1"},
    {"OrangeUnderBarSix", Orange, 2, 6, "TUBEORNG2", "BCKORNG2"},
    {"OrangeUnderBarSeven", Orange, 2, 7, "TUBEORNG3", "BCKRED1"},
    {"OrangeFourthUnderBarSeven", Orange, 4, 7, "TUBEWHT2", "BCKRED3"},
    {"PinkFifth", Pink, 5, 13, "TUBEWHT2", "BCKPINK2"},
    {"PurpleUnderBarTen", Purple, 1, 10, "TUBESLVR", "BCKPPL1"},
    {"PurpleUnderBarTwelve", Purple, 3, 12, "TUBEWHT1", "BCKPPL4"},
    {"PurpleUnderBarNine", Purple, 2, 9, "TUBEPPL1", "BCKPINK1"},
    {"GreenUnderWhiteBar", Green, 4, 13, "TUBEGRN2", "BCKSLVR5"},
    {"WhiteSecond", White, 2, 12, "TUBEWHT1", "BCKSLVR3"},
};

class SkinNameTest : public ::testing::TestWithParam<NameRow>
{ };

TEST_P(SkinNameTest, PickAndBarNameTheTubeAndTheVelour)
{
    const NameRow& row = GetParam();
    EXPECT_EQ(tubeName(row.set, row.pick, row.FrameBarIndex), row.tube);
    EXPECT_EQ(velourName(row.set, row.pick, row.FrameBarIndex), row.velour);
}

INSTANTIATE_TEST_SUITE_P(Rows, SkinNameTest, ::testing::ValuesIn(kNames), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(ColourSetTablesTest, BlueSixthVelourFollowsTheBar)
{
    EXPECT_EQ(velourName(Blue, 6, 1), "BCKGRN1");
    EXPECT_EQ(velourName(Blue, 6, 2), "BCKBLU5");
    EXPECT_EQ(velourName(Blue, 6, 12), "BCKBLU5");
}

// Bar 6 makes Orange read its picks differently: tag 5 and tip 6 give Orng1 twice, while the same
// picks under bar 7 give Orng2 twice. In the last Purple row the tip name follows tag 5 to Purp2,
// although the tip pick is 1.
struct TubeColourRow
{
    const char* name;
    ColourSet set;
    int tag;
    int tip;
    int FrameBarIndex;
    const char* colourName;
    const char* tipName;
};

// Picks 0 are what the first application after start-up finds.
constexpr TubeColourRow kTubeColours[] = {
    {"BlueUndrawnStaysEmpty", Blue, 0, 0, 1, "", ""},
    {"WhiteUndrawnStaysEmpty", White, 0, 0, 12, "", ""},
    {"OrangeUndrawn", Orange, 0, 0, 5, "Orng1", "Orng1"},
    {"GoldUndrawn", Gold, 0, 0, 3, "Gold1", "Gold1"},
    {"GreenUndrawn", Green, 0, 0, 11, "Green1", "Green1"},
    {"PinkUndrawn", Pink, 0, 0, 8, "Pink", "Pink"},
    {"PurpleUndrawnUnderBarNine", Purple, 0, 0, 9, "Purp1", "Purp1"},
    {"PurpleUndrawnUnderBarTwelve", Purple, 0, 0, 12, "Pink", "Pink"},
    {"BlueByPick", Blue, 3, 4, 2, "Blue3", "Blue4"},
    {"GreenMiddleIsWhite", Green, 4, 6, 11, "White3", "Green2"},
    {"OrangeBarSixOverrules", Orange, 5, 6, 6, "Orng1", "Orng1"},
    {"OrangeBarSixOverrulesTip", Orange, 5, 5, 6, "Orng1", "Orng3"},
    {"OrangeBarSixBothThree", Orange, 6, 5, 6, "Orng3", "Orng3"},
    {"OrangeElsewhereByPick", Orange, 5, 6, 7, "Orng2", "Orng2"},
    {"PurpleBothFromTheTag", Purple, 5, 1, 8, "Purp2", "Purp2"},
};

class TubeColourNameTest : public ::testing::TestWithParam<TubeColourRow>
{ };

TEST_P(TubeColourNameTest, PicksAndBarNameTheTubeColours)
{
    const TubeColourRow& row = GetParam();
    // Empty names go in as the previous ones, so an empty expected string means that the pick
    // matched nothing and the old name was kept.
    const TubeColourNames names =
        tubeColourNames(row.set, row.tag, row.tip, row.FrameBarIndex, TubeColourNames {});
    EXPECT_EQ(names.TubeColourName, row.colourName);
    EXPECT_EQ(names.TubeTipColourName, row.tipName);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TubeColourNameTest, ::testing::ValuesIn(kTubeColours), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(ColourSetTablesTest, UnmatchedPickKeepsTheNameItHad)
{
    // Tag 0 matches no Blue entry and keeps Gold2, while tip 2 is replaced by Blue2: one name can
    // change without the other.
    const TubeColourNames names = tubeColourNames(Blue, 0, 2, 1, {"Gold2", "Pink"});
    EXPECT_EQ(names.TubeColourName, "Gold2");
    EXPECT_EQ(names.TubeTipColourName, "Blue2");
}

TEST(ColourSetTablesTest, PatternNamesCarryTheColourCodeAndTheDrawnVariants)
{
    // The fan's second pick becomes a letter, so 2 and 3 give 2C, and 3 and 4 give 3D. The neon
    // picks 2 and 4 end as variants 1 and 2.
    const SkinPatternNames green =
        skinPatternNames(Green, shellFanSuffix(2, 3), starNeonVariant(2));
    EXPECT_EQ(green.ImgMainShell, "SHELLFANGRN2C");
    EXPECT_EQ(green.ImgMainNeon, "STARNEONGRN1");
    EXPECT_EQ(green.ImgPlyrzThatch, "THNEWGRN");
    EXPECT_EQ(green.ImgMainPlaid, "PLAIDGRN");

    const SkinPatternNames blue = skinPatternNames(Blue, shellFanSuffix(3, 4), starNeonVariant(4));
    EXPECT_EQ(blue.ImgMainShell, "SHELLFANBLU3D");
    EXPECT_EQ(blue.ImgMainNeon, "STARNEONBLU2");
    EXPECT_EQ(blue.ImgPlyrzMarble, "MARBLEBLU");
}

TEST(ColourSetTablesTest, EachSetFixesItsCardBackButWhiteDraws)
{
    EXPECT_EQ(fixedCardBackIndex(Blue), 1);
    EXPECT_EQ(fixedCardBackIndex(Purple), 5);
    EXPECT_EQ(fixedCardBackIndex(Gold), 8);
    EXPECT_FALSE(fixedCardBackIndex(White).has_value());
}

TEST(ColourSetTablesTest, ColourCodesOfSetsAndCardBacks)
{
    EXPECT_EQ(SkinColourCode(Blue), "BLU");
    EXPECT_EQ(boardColourCode(Blue), "BLUE");
    EXPECT_EQ(boardColourCode(Orange), "ORNG");
    EXPECT_EQ(CardBackColourCode(1, true), "BLUE");
    // The flag chooses between two spellings for back 1, BLUE and BLU. Index 9 below has no code
    // and gives an empty string.
    EXPECT_EQ(CardBackColourCode(1, false), "BLU");
    EXPECT_EQ(CardBackColourCode(8, true), "YLW");
    EXPECT_EQ(CardBackColourCode(9, true), "");
    for (const ColourSet set : kColourSets) {
        EXPECT_EQ(colourSetFromWord(colourSetWord(set)), set);
    }
    EXPECT_FALSE(colourSetFromWord("blue").has_value());
    EXPECT_EQ(colourSetWord(std::optional<ColourSet> {}), "");
}

} // namespace
} // namespace corvandel::pictures
