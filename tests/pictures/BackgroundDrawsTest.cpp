// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BackgroundDraws.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace corvandel::pictures {
namespace {

using enum AreaPattern;
using windows::Form3Skin;

// Tests the chain of draws that dresses the game: a table, then a card area that suits it, then a
// deck back that suits both. The table's kind decides how many faces the card area draw has, and
// the pairing word from that draw, together with the kind, decides the deck draw. Sample rows fix
// single results, and one test walks through all table draws to check that neighbouring patterns
// differ. The remaining tests cover card area pictures, the options panel and the colour of the
// table frame.
TEST(BackgroundDrawsTest, TableDrawsAndTheirKinds)
{
    EXPECT_EQ(tableOfDraw(1).kind, "Tubes");
    EXPECT_EQ(tableOfDraw(1).picture, &Form3Skin::ImgMainTubes);
    EXPECT_EQ(tableOfDraw(10).kind, "Velour");
    EXPECT_EQ(tableOfDraw(21).kind, "4-Suits");
    EXPECT_EQ(tableOfDraw(12).picture, &Form3Skin::ImgMainShell);
    EXPECT_EQ(tableOfDraw(13).kind, "Star-Neon");
    EXPECT_EQ(tableOfDraw(22).picture, &Form3Skin::ImgMainPlaid);
    // Four draws lead to the Casino kind, but only 17 and 19 also set the four-suits flag, so the
    // kind alone does not tell them apart.
    for (const int casino : {7, 14, 17, 19}) {
        EXPECT_EQ(tableOfDraw(casino).kind, "Casino");
        EXPECT_EQ(tableOfDraw(casino).casinoFourSuits, casino == 17 || casino == 19);
    }
}

struct CardAreaRow
{
    const char* name;
    const char* table;
    // Counts from 1 up to the number of faces for that table kind, which is 14 for Casino and 12
    // for Tubes.
    int draw;
    // This word is handed on to the deck draw. It has a meaning only together with the table:
    // Back4 goes with Velour cards on a Tessel table and with Tessel cards on a Velour one.
    const char* pairing;
    AreaPattern pattern;
};

constexpr CardAreaRow kCardAreas[] = {
    {"CasinoFirst", "Casino", 1, "Any1", Velour},
    {"ShellFanLast", "Shell-Fan", 14, "Any5", NewThatch},
    {"StarNeonFourSuits", "Star-Neon", 4, "Any2", FourSuits},
    {"FourSuitsTubes", "4-Suits", 2, "Suits3", Tubes},
    {"PlaidFourSuits", "Plaid", 10, "Plaid7", FourSuits},
    {"ThatchVelour", "Thatch", 12, "Thatch1", Velour},
    {"TesselVelour", "Tessel", 5, "Back4", Velour},
    {"VelourTessel", "Velour", 6, "Back4", Tessel},
    {"TubesVelour", "Tubes", 1, "Tubes1", Velour},
    {"TubesPlaid", "Tubes", 9, "Tubes3", Plaid},
};

class CardAreaDrawTest : public ::testing::TestWithParam<CardAreaRow>
{ };

TEST_P(CardAreaDrawTest, TableKindAndDrawChooseThePairing)
{
    const CardAreaRow& row = GetParam();
    const CardAreaDraw cards = cardAreaOf(row.table, row.draw);
    EXPECT_EQ(cards.pairing, row.pairing);
    EXPECT_EQ(cards.pattern, row.pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CardAreaDrawTest, ::testing::ValuesIn(kCardAreas), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(BackgroundDrawsTest, CardAreasNeverShowTheTablesPatternNorTubesUnderTubes)
{
    // Covers all 22 table draws with every card area and deck draw that can follow. A kind reached
    // by several draws is simply checked again.
    for (int table = 1; table <= 22; ++table) {
        const TableDraw draw = tableOfDraw(table);
        for (int g = 1; g <= cardAreaFaces(draw.kind); ++g) {
            const CardAreaDraw cards = cardAreaOf(draw.kind, g);
            // Compares words because the table's kind is text and the card area's pattern an
            // enumerator. NewThatch has a word of its own and so counts as different from Thatch.
            EXPECT_NE(cardAreaKindWord(cards.pattern), draw.kind) << draw.kind << " " << g;
            const int faces = deckBackdropFaces(draw.kind, cards.pairing);
            for (int k = 1; k <= faces; ++k) {
                const AreaPattern deck = deckBackdropOf(draw.kind, cards.pairing, k);
                EXPECT_TRUE(deck == Velour || deck == Tessel || deck == Tubes);
                EXPECT_NE(deck, cards.pattern) << cards.pairing;
                // Keeps the deck distinct from the table as well as from the card area. On a Tubes
                // table this leaves only Velour and Tessel for the deck.
                EXPECT_NE(cardAreaKindWord(deck), draw.kind) << cards.pairing;
            }
        }
    }
    EXPECT_EQ(cardAreaFaces("Casino"), 14);
    EXPECT_EQ(cardAreaFaces("Tubes"), 12);
}

struct DeckRow
{
    const char* name;
    const char* table;
    const char* pairing;
    int faces;
    // Entry 0 belongs to draw 1. Rows with fewer than six faces leave the tail unset, and the test
    // reads only as many entries as the row has faces.
    std::array<AreaPattern, 6> byDraw;
};

// Repeated patterns are separate faces of the die: Any6 has six faces with two for each pattern,
// so each comes up one time in three. Rows with one face have a fixed deck.
const DeckRow kDecks[] = {
    {"AnyOne", "Casino", "Any1", 2, {Tubes, Tessel}},
    {"AnyFourAmongTwo", "Shell-Fan", "Any4", 2, {Velour, Tubes}},
    {"AnySixAmongSix", "Star-Neon", "Any6", 6, {Velour, Velour, Tessel, Tessel, Tubes, Tubes}},
    {"PlaidOne", "Plaid", "Plaid1", 2, {Tessel, Tubes}},
    {"ThatchSixAmongThree", "Thatch", "Thatch6", 3, {Velour, Tessel, Tubes}},
    {"SuitsSevenAmongThree", "4-Suits", "Suits7", 3, {Velour, Tessel, Tubes}},
    {"TesselBackThreeFixed", "Tessel", "Back3", 1, {Velour}},
    {"VelourBackFourFixed", "Velour", "Back4", 1, {Tubes}},
    {"VelourOthers", "Velour", "Back6", 4, {Tessel, Tessel, Tubes, Tubes}},
    {"TubesOthers", "Tubes", "Tubes2", 4, {Tessel, Tessel, Velour, Velour}},
};

class DeckBackdropTest : public ::testing::TestWithParam<DeckRow>
{ };

TEST_P(DeckBackdropTest, PairingChoosesTheDrawAndItsPatterns)
{
    const DeckRow& row = GetParam();
    // Stops the case when the counts differ, since the loop below would otherwise ask for draws
    // that the pairing does not have.
    ASSERT_EQ(deckBackdropFaces(row.table, row.pairing), row.faces);
    for (int k = 1; k <= row.faces; ++k) {
        EXPECT_EQ(deckBackdropOf(row.table, row.pairing, k), row.byDraw[k - 1]) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DeckBackdropTest, ::testing::ValuesIn(kDecks), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(BackgroundDrawsTest, CardAreaPicturesAndKinds)
{
    // The flag chooses the direction of the tubes, true for the H picture and false for the V one.
    EXPECT_EQ(cardAreaPicture(Tubes, true), &Form3Skin::ImgPlyrzTubesH);
    EXPECT_EQ(cardAreaPicture(Tubes, false), &Form3Skin::ImgPlyrzTubesV);
    EXPECT_EQ(cardAreaPicture(NewThatch, true), &Form3Skin::ImgPlyrzThatch);
    EXPECT_EQ(cardAreaKindWord(NewThatch), "NewThatch");
    EXPECT_EQ(cardAreaKindWord(FourSuits), "4-Suits");
}

TEST(BackgroundDrawsTest, OptionsPanelStylesAndTheirPictures)
{
    // Draws 2 and 3 lie on either side of the change from the first style to the second.
    EXPECT_EQ(optionsPanelStyleOf(2), "Style-1");
    EXPECT_EQ(optionsPanelStyleOf(3), "Style-2");
    EXPECT_EQ(optionsPanelStyleOf(6), "Style-3");
    EXPECT_EQ(optionsPanelPictures("Style-1", 0, ColourSet::Blue),
        (OptionsPanelPictures {"FBG1SMYLW", "FBG1BIGYLW"}));
    // Style-1 takes its colour from the number, not from the colour set: 0 gives yellow and 1
    // gives blue although Gold is passed. Style-2 with the same 1 and Gold gives gold.
    EXPECT_EQ(optionsPanelPictures("Style-1", 1, ColourSet::Gold),
        (OptionsPanelPictures {"FBG1SMBLU", "FBG1BIGBLU"}));
    EXPECT_EQ(optionsPanelPictures("Style-2", 1, ColourSet::Gold),
        (OptionsPanelPictures {"FBG2SMGOLD", "FBG2BIGGOLD"}));
    EXPECT_EQ(optionsPanelPictures("Style-3", 7, ColourSet::White),
        (OptionsPanelPictures {"FBG3SMWHT", "FBG3BIGWHT"}));
}

TEST(BackgroundDrawsTest, TableFrameColourByDraw)
{
    // True for 1 and 5 but false for 2, so the answer cannot be a single cut-off in the draw.
    EXPECT_TRUE(tableFrameTakesTextColour(1));
    EXPECT_FALSE(tableFrameTakesTextColour(2));
    EXPECT_TRUE(tableFrameTakesTextColour(5));
}

} // namespace
} // namespace corvandel::pictures
