// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/DerivedSkinColours.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace corvandel::pictures {
namespace {

using enum ColourSet;
using forms::rgb;

// Checks how the skin's colours are derived from a colour set, its button, bar and board numbers
// and a few random rolls. A test fills the inputs through inputsFor, sets its rolls in a Draws
// value and calls derive, which scripts the random source and hands in known old colours. T, A, P,
// G and the old colour all differ, so a result shows where it came from; G isn't passed in, so it
// can come just from the derivation itself.
constexpr forms::Colour T = rgb(10, 10, 10);
constexpr forms::Colour A = rgb(20, 20, 20);
constexpr forms::Colour P = rgb(30, 30, 30);
constexpr forms::Colour G = rgb(64, 64, 64);
constexpr forms::Colour kBefore = rgb(99, 99, 99);

// The draws of a full derivation: the three halves (1..4), the scheme (1..4) and its half.
struct Draws
{
    // Rolls 1 and 2 mean the first half, 3 and 4 the second, as the board label rows show.
    int tubeFrame = 1;
    int boardLabel = 1;
    int version = 1;
    // The scheme word doesn't follow from low or high rolls: 3 gives BackChoiceOne for Green,
    // while 1 gives BackChoiceTwo for White and Purple. The 2 here gives BackChoiceOne when there
    // is no set.
    int scheme = 2;
    int highlights = 1;
};

SkinColourInputs inputsFor(std::optional<ColourSet> set, int button, int bar, int board)
{
    return SkinColourInputs {set, button, bar, board, T, A, P, false};
}

// The state before a derivation: kBefore in all eight colours and no scheme word, so an untouched
// field can be told from one that was set.
DerivedSkinColours before()
{
    return DerivedSkinColours {
        kBefore, kBefore, kBefore, kBefore, kBefore, kBefore, kBefore, kBefore, ""};
}

DerivedSkinColours derive(const SkinColourInputs& inputs, const Draws& draws)
{
    corvandel::testing::ScriptedRandom random;
    // Rolls have to be scripted in the order in which they are drawn: tube frame, board labels,
    // then version, scheme and highlights. With boardOnly just the first two are drawn, and
    // scripting all five would leave three over.
    for (const int half : {draws.tubeFrame, draws.boardLabel}) {
        random.pushRoll(half, 4);
    }
    if (!inputs.boardOnly) {
        for (const int draw : {draws.version, draws.scheme, draws.highlights}) {
            random.pushRoll(draw, 4);
        }
    }
    const DerivedSkinColours colours = DeriveSkinColours(inputs, before(), random);
    // A roll left over shows that the derivation drew fewer times than expected.
    EXPECT_EQ(random.left(), 0U);
    return colours;
}

struct BoardLabelRow
{
    const char* name;
    ColourSet set;
    int button;
    int board;
    int half;
    forms::Colour expected;
};

// Half, button and board work together. Gold button 1 in the second half gives A on board 5 but P
// on board 2, and in the first half it gives T on board 12. Blue button 3 goes from A on board 8
// to P on board 9.
constexpr BoardLabelRow kBoardLabels[] = {
    {"GoldSecondHalfBoardFive", Gold, 1, 5, 3, A},
    {"GoldSecondHalfOtherBoard", Gold, 3, 7, 4, P},
    {"GoldSecondHalfGroupBoard", Gold, 1, 2, 4, P},
    {"GoldFirstHalfGroupBoard", Gold, 1, 12, 1, T},
    {"GoldFirstHalfOtherBoard", Gold, 3, 5, 2, A},
    {"BlueThirdButtonBoardNine", Blue, 3, 9, 3, P},
    {"BlueThirdButtonBoardEight", Blue, 3, 8, 3, A},
    {"OrangeFirstHalfBoardTen", Orange, 2, 10, 1, T},
    {"PinkFirstHalfBoardSix", Pink, 4, 6, 2, P},
    {"WhiteFirstHalfIsDarkGrey", White, 1, 3, 1, G},
};

class BoardLabelColourTest : public ::testing::TestWithParam<BoardLabelRow>
{ };

TEST_P(BoardLabelColourTest, SetButtonBoardAndHalfChooseTheBoardLabels)
{
    const BoardLabelRow& row = GetParam();
    Draws draws;
    draws.boardLabel = row.half;
    EXPECT_EQ(
        derive(inputsFor(row.set, row.button, 8, row.board), draws).BoardLabelColour, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BoardLabelColourTest, ::testing::ValuesIn(kBoardLabels), [](const auto& info) {
        return std::string(info.param.name);
    });

struct TitleRow
{
    const char* name;
    ColourSet set;
    int button;
    int bar;
    forms::Colour title;
    forms::Colour start;
    forms::Colour stats;
};

// The bar can change the title alone: Purple button 3 has A with bar 10 and T with bar 9, while
// start and statistics stay A and T. Green button 2 goes from T with bar 11 to A with bar 13.
constexpr TitleRow kTitles[] = {
    {"BlueFourthButtonAllText", Blue, 4, 12, T, T, T},
    {"BlueOtherButtonAllAccent", Blue, 2, 2, A, A, A},
    {"PurpleFirstButtonBarTen", Purple, 1, 10, T, T, T},
    {"PurpleThirdButtonBarTen", Purple, 3, 10, A, A, T},
    {"PurpleThirdButtonBarNine", Purple, 3, 9, T, A, T},
    {"GreenSecondButtonGreenBar", Green, 2, 11, T, T, T},
    {"GreenSecondButtonWhiteBar", Green, 2, 13, A, T, T},
    {"WhiteSecondButton", White, 2, 12, A, T, T},
};

class TitleColourTest : public ::testing::TestWithParam<TitleRow>
{ };

TEST_P(TitleColourTest, TitleStartAndStatisticsTexts)
{
    const TitleRow& row = GetParam();
    const DerivedSkinColours colours = derive(inputsFor(row.set, row.button, row.bar, 1), {});
    EXPECT_EQ(colours.TitleColour, row.title);
    EXPECT_EQ(colours.StartTextColour, row.start);
    EXPECT_EQ(colours.StatsTextColour, row.stats);
}

INSTANTIATE_TEST_SUITE_P(Rows, TitleColourTest, ::testing::ValuesIn(kTitles), [](const auto& info) {
    return std::string(info.param.name);
});

struct HighlightsRow
{
    const char* name;
    ColourSet set;
    int button;
    int scheme;
    int half;
    const char* schemeWord;
    forms::Colour panel;
    forms::Colour announce;
};

// Half rolls 3 and 4 turn panel and announcement to P and A for Blue and Green, but the White row
// keeps A and T on roll 4, so the half doesn't decide alone.
constexpr HighlightsRow kHighlights[] = {
    {"BlueFirstSchemeOneFirstHalf", Blue, 1, 2, 1, "BackChoiceOne", A, T},
    {"BlueFirstSchemeTwoSecondHalf", Blue, 5, 4, 3, "BackChoiceTwo", P, A},
    {"GreenThirdSchemeOneSecondHalf", Green, 3, 3, 4, "BackChoiceOne", P, A},
    {"WhiteFirstSchemeTwoSecondHalf", White, 1, 1, 4, "BackChoiceTwo", A, T},
    {"PurpleAnySchemeTwoFirstHalf", Purple, 2, 1, 2, "BackChoiceTwo", A, T},
};

class HighlightsColourTest : public ::testing::TestWithParam<HighlightsRow>
{ };

TEST_P(HighlightsColourTest, SchemeAndHalfChooseThePanelAndAnnounceColours)
{
    const HighlightsRow& row = GetParam();
    Draws draws;
    draws.scheme = row.scheme;
    draws.highlights = row.half;
    const DerivedSkinColours colours = derive(inputsFor(row.set, row.button, 1, 1), draws);
    EXPECT_EQ(colours.highlightsScheme, row.schemeWord);
    EXPECT_EQ(colours.HighlightsPanelColour, row.panel);
    EXPECT_EQ(colours.AnnounceColour, row.announce);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HighlightsColourTest, ::testing::ValuesIn(kHighlights), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(DerivedSkinColoursTest, TubeFrameAndVersionByHalf)
{
    Draws first;
    const DerivedSkinColours white = derive(inputsFor(White, 2, 12, 1), first);
    EXPECT_EQ(white.TubeFrameColour, G);
    EXPECT_EQ(white.VersionLabelColour, T);

    Draws second;
    second.tubeFrame = 3;
    second.version = 4;
    const DerivedSkinColours blue = derive(inputsFor(Blue, 3, 12, 1), second);
    EXPECT_EQ(blue.TubeFrameColour, P);
    EXPECT_EQ(blue.VersionLabelColour, P);
}

TEST(DerivedSkinColoursTest, WithoutColourSetOnlyTheTextsTakeTheAccent)
{
    // derive scripts five rolls here and expects none left, so all five are drawn even without a
    // set. The scheme word is chosen as well, though the panel and announcement colours keep their
    // old value.
    const DerivedSkinColours colours = derive(inputsFor(std::nullopt, 2, 0, 1), {});
    EXPECT_EQ(colours.TubeFrameColour, kBefore);
    EXPECT_EQ(colours.BoardLabelColour, kBefore);
    EXPECT_EQ(colours.VersionLabelColour, kBefore);
    EXPECT_EQ(colours.HighlightsPanelColour, kBefore);
    EXPECT_EQ(colours.AnnounceColour, kBefore);
    EXPECT_EQ(colours.TitleColour, A);
    EXPECT_EQ(colours.StartTextColour, A);
    EXPECT_EQ(colours.StatsTextColour, A);
    EXPECT_EQ(colours.highlightsScheme, "BackChoiceOne");
}

TEST(DerivedSkinColoursTest, ANewBoardRenewsOnlyTheTubeFrameAndBoardLabels)
{
    SkinColourInputs inputs = inputsFor(Gold, 1, 3, 5);
    inputs.boardOnly = true;
    Draws draws;
    draws.boardLabel = 3;
    const DerivedSkinColours colours = derive(inputs, draws);
    EXPECT_EQ(colours.TubeFrameColour, A);
    EXPECT_EQ(colours.BoardLabelColour, A);
    for (const forms::Colour kept : {colours.TitleColour,
             colours.StartTextColour,
             colours.StatsTextColour,
             colours.VersionLabelColour,
             colours.HighlightsPanelColour,
             colours.AnnounceColour}) {
        EXPECT_EQ(kept, kBefore);
    }
    // Still the empty word from before(), since no scheme was rolled.
    EXPECT_EQ(colours.highlightsScheme, "");
}

} // namespace
} // namespace corvandel::pictures
