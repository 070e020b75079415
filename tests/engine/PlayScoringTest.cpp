// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PlayScoring.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace corvandel::engine {
namespace {

using common::CardRank;
using common::CardValue;
using common::Side;

// Short names for the two sides keep each row of kPlays readable as a sequence of moves.
constexpr Side P = Side::Player;
constexpr Side C = Side::Computer;

// One event of a play together with the points it must score. A GO leaves rank at 0, since no card
// is laid. The defaults describe a step of no side, which is what the unused slots of
// PlayRow::steps hold.
struct Step
{
    bool go = false; // the side says GO instead of laying a card
    Side side = Side::None;
    int rank = 0;
    int points = 0;
};

constexpr Step lay(Side side, int rank, int points)
{
    return {false, side, rank, points};
}
constexpr Step sayGo(Side side, int points)
{
    return {true, side, 0, points};
}

// A whole play, checked step by step. Only the first stepCount slots of steps are played, so a
// step added to a row goes untested until stepCount is raised too, and stepCount may not exceed
// 10.
struct PlayRow
{
    const char* name;
    std::array<Step, 10> steps;
    int stepCount;
    // The count after the last step and after the reset that may follow it: a play ending on
    // thirty-one has 0 here, not 31.
    int countAtEnd;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure instead of its raw bytes.
void PrintTo(const PlayRow& row, std::ostream* out)
{
    *out << row.name;
}

// Points on one card add up: 4, 6, 5 reaches fifteen for 2 and is a run of three for 3, so the
// last card expects 5. In 5, 6, 7, 8, 5 the final card makes thirty-one for 2 and ends a run of
// four (6, 7, 8, 5), which gives 6. A GO does not break a pair: 10 + 8 + 9 + 2 is 29, and the next
// 2 scores 2 for the pair and 2 for thirty-one.
constexpr PlayRow kPlays[] = {
    {"RunAndFifteenOnOneCard", {lay(P, 4, 0), lay(C, 6, 0), lay(P, 5, 5)}, 3, 15},
    {"RunOfFourAfterRunOfThree", {lay(P, 3, 0), lay(C, 2, 0), lay(P, 4, 3), lay(C, 5, 4)}, 4, 14},
    {"RunInTheLastThreeOnly", {lay(P, 4, 0), lay(C, 5, 0), lay(P, 6, 5), lay(C, 4, 3)}, 4, 19},
    {"PairBreaksTheRun", {lay(P, 1, 0), lay(C, 2, 0), lay(P, 3, 3), lay(C, 3, 2)}, 4, 9},
    {"RunsOfSixAndSeven",
        {lay(P, 2, 0),
            lay(C, 3, 0),
            lay(P, 4, 3),
            lay(C, 5, 4),
            lay(P, 6, 5),
            lay(C, 1, 6),
            lay(P, 7, 7)},
        7,
        28},
    {"PairPairRoyalDoublePairRoyal",
        {lay(P, 7, 0), lay(C, 7, 2), lay(P, 7, 6), lay(C, 7, 12)},
        4,
        28},
    {"NoPairWithACardBetween", {lay(P, 5, 0), lay(C, 9, 0), lay(P, 5, 0)}, 3, 19},
    {"PairThenFifteenThenNothing", {lay(P, 4, 0), lay(C, 4, 2), lay(P, 7, 2), lay(C, 4, 0)}, 4, 19},
    {"ThirtyOneWithoutRunOfFive",
        {lay(P, 6, 0), lay(C, 7, 0), lay(P, 8, 3), lay(C, 9, 4), lay(P, 1, 2)},
        5,
        0},
    {"ThirtyOneWithRunOnTheSameCard",
        {lay(P, 5, 0), lay(C, 6, 0), lay(P, 7, 3), lay(C, 8, 4), lay(P, 5, 6)},
        5,
        0},
    {"PairAcrossAGo",
        {lay(P, 13, 0), lay(C, 8, 0), lay(P, 9, 0), lay(C, 2, 0), sayGo(P, 0), lay(C, 2, 4)},
        6,
        0},
    {"BothOnGoThenEighthCardMakesThirtyOne",
        {lay(P, 13, 0),
            lay(C, 12, 0),
            lay(P, 11, 3),
            sayGo(C, 0),
            sayGo(P, 1),
            lay(C, 9, 0),
            lay(P, 7, 0),
            lay(C, 8, 3),
            lay(P, 2, 0),
            lay(C, 5, 2)},
        10,
        0},
};

// Plays a row as a game would: it updates the flags and card totals, has scorePlayEvent score the
// event, then resets the count if that event ended it. The state returned is therefore already
// reset when the last step closed the count.
PlayState playSteps(const PlayRow& row)
{
    PlayState state;
    for (int index = 0; index < row.stepCount; ++index) {
        const Step& step = row.steps[static_cast<std::size_t>(index)];
        PlayPoints points;
        // The flag goes up before the event is scored, because the point for a GO is given only
        // once both flags are set.
        if (step.go) {
            (step.side == P ? state.PlayerGo : state.ComputerGo) = true;
            points = scorePlayEvent(state, PlayEvent::go());
        } else {
            // The card is included in its side's total before it is scored. The last-card point
            // depends on both totals standing at four, so counting afterwards would miss the
            // eighth card.
            ++(step.side == P ? state.PlayerCardsPlayed : state.ComputerCardsPlayed);
            // Runs and pairs go by rank while the count goes by value, so both are passed: king,
            // queen and jack make a run of three and bring the count to 30.
            const CardRank rank(step.rank);
            points =
                scorePlayEvent(state, PlayEvent::card(step.side, rank, common::valueOfRank(rank)));
        }
        // A failed expectation does not stop the loop, so one run reports every wrong step. Steps
        // are numbered from 1 in the message.
        EXPECT_EQ(points.total(), step.points) << "step " << index + 1;
        // Without this reset the next card would be added to a finished count: in the last row the
        // 9 after both GOs would follow 30 instead of starting again from 0.
        if (countEnds(state)) {
            resetCount(state);
        }
    }
    return state;
}

class PlayScoringSequenceTest : public ::testing::TestWithParam<PlayRow>
{ };

// The points are checked inside playSteps; only the final count is left to compare here.
TEST_P(PlayScoringSequenceTest, EachEventScoresItsPoints)
{
    const PlayRow& row = GetParam();
    const PlayState state = playSteps(row);
    EXPECT_EQ(state.PlayCount, row.countAtEnd);
}

// Each row becomes its own test, named by the row. GoogleTest requires these names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PlayScoringTest, PlayScoringSequenceTest, ::testing::ValuesIn(kPlays), [](const auto& info) {
        return std::string(info.param.name);
    });

// Both totals are already four because they include the card about to be scored. The count goes
// from 26 to 31, and comparing the whole PlayPoints shows that the 2 points come without a go
// point beside them.
TEST(PlayScoringTest, EighthCardMakingThirtyOneScoresNoLastCardPoint)
{
    PlayState state;
    state.PlayerCardsPlayed = 4;
    state.ComputerCardsPlayed = 4;
    state.PlayCount = 26;
    state.PlaySequence = {9, 7, 8, 2};
    state.PlaySequenceLength = 4;
    const PlayPoints points = scorePlayEvent(state, PlayEvent::card(C, CardRank(5), CardValue(5)));
    EXPECT_EQ(points, (PlayPoints {.thirtyOne = 2}));
    EXPECT_TRUE(state.CountClosed);
    // True here, with all eight cards laid; the reset test further down expects false while cards
    // are still to be played.
    EXPECT_TRUE(resetCount(state));
}

// The same position with a 4 instead of a 5: 26 + 4 is 30, so the last card earns 1. The count
// ends although neither side has its GO flag up.
TEST(PlayScoringTest, EighthCardBelowThirtyOneScoresTheLastCard)
{
    PlayState state;
    state.PlayerCardsPlayed = 4;
    state.ComputerCardsPlayed = 4;
    state.PlayCount = 26;
    state.PlaySequence = {9, 7, 8, 2};
    state.PlaySequenceLength = 4;
    const PlayPoints points = scorePlayEvent(state, PlayEvent::card(C, CardRank(4), CardValue(4)));
    EXPECT_EQ(points, (PlayPoints {.go = 1}));
    EXPECT_EQ(state.PlayCount, 30);
    EXPECT_TRUE(countEnds(state));
}

TEST(PlayScoringTest, GoPointGoesToTheLastPlayerOnlyWhenBothAreOnGo)
{
    PlayState state;
    state.PlayerCardsPlayed = 2;
    state.ComputerCardsPlayed = 1;
    for (const int rank : {13, 12, 11}) {
        // The side alternates with the length of the sequence: 0 gives the player, 1 the computer,
        // 2 the player. The player has thus laid the last card when the GOs begin.
        const Side side = state.PlaySequenceLength % 2 == 0 ? P : C;
        scorePlayEvent(state, PlayEvent::card(side, CardRank(rank), CardValue(10)));
    }
    state.ComputerGo = true;
    // One side on GO scores nothing and leaves the count open, since the other may still lay
    // cards.
    EXPECT_EQ(scorePlayEvent(state, PlayEvent::go()).total(), 0);
    EXPECT_FALSE(countEnds(state));
    state.PlayerGo = true;
    EXPECT_EQ(scorePlayEvent(state, PlayEvent::go()), (PlayPoints {.go = 1}));
    // The GO event names no side, so LastPlayer is what tells who gets the point. It must still be
    // the side that laid the last card.
    EXPECT_EQ(state.LastPlayer, P);
    EXPECT_TRUE(countEnds(state));
}

TEST(PlayScoringTest, ResetEmptiesTheCountButKeepsLastPlayer)
{
    PlayState state;
    state.PlayerCardsPlayed = 2;
    state.ComputerCardsPlayed = 1;
    for (const Side side : {P, C, P}) {
        scorePlayEvent(state, PlayEvent::card(side, CardRank(7), CardValue(7)));
    }
    // Three sevens raise both flags. Asserting it first gives meaning to the later checks that the
    // reset lowers them.
    ASSERT_TRUE(state.PairPending);
    ASSERT_TRUE(state.PairRoyalPending);
    state.PlayerGo = true;
    EXPECT_FALSE(resetCount(state));
    EXPECT_EQ(state.PlayCount, 0);
    EXPECT_EQ(state.PlaySequenceLength, 0);
    EXPECT_EQ(state.PlaySequence, (std::array<int, 8> {}));
    EXPECT_FALSE(state.PairPending);
    EXPECT_FALSE(state.PairRoyalPending);
    EXPECT_FALSE(state.PlayerGo);
    // Who laid the last card and how many cards each side has laid outlive the count.
    EXPECT_EQ(state.LastPlayer, P);
    EXPECT_EQ(state.PlayerCardsPlayed, 2);
}

// The 9 on top of two fours scores nothing, yet PairPending stays set: the flag records a pair
// made in this count, not that the latest card paired.
TEST(PlayScoringTest, PairFlagsStayUntilTheReset)
{
    PlayState state;
    state.PlayerCardsPlayed = 2;
    state.ComputerCardsPlayed = 1;
    scorePlayEvent(state, PlayEvent::card(P, CardRank(4), CardValue(4)));
    scorePlayEvent(state, PlayEvent::card(C, CardRank(4), CardValue(4)));
    const PlayPoints third = scorePlayEvent(state, PlayEvent::card(P, CardRank(9), CardValue(9)));
    EXPECT_EQ(third.total(), 0);
    EXPECT_TRUE(state.PairPending);
}

// These two points come before any card is laid, so the event sets LastPlayer to the dealer but
// leaves the count and the sequence empty.
TEST(PlayScoringTest, JackTurnedAsStartCardGivesTheDealerTwo)
{
    PlayState state;
    const PlayPoints points = scorePlayEvent(state, PlayEvent::hisHeels(C));
    EXPECT_EQ(points, (PlayPoints {.hisHeels = 2}));
    EXPECT_EQ(state.LastPlayer, C);
    EXPECT_EQ(state.PlayCount, 0);
    EXPECT_EQ(state.PlaySequenceLength, 0);
    EXPECT_FALSE(countEnds(state));
}

TEST(PlayScoringTest, WinClearsTheCountAndWhoPlaysNext)
{
    PlayState state;
    state.PlayerCardsPlayed = 1;
    // Set to a real side first, so that the None expected below can only come from
    // clearPlayAfterWin.
    state.NextToPlay = C;
    scorePlayEvent(state, PlayEvent::card(P, CardRank(5), CardValue(5)));
    clearPlayAfterWin(state);
    EXPECT_EQ(state.PlayCount, 0);
    EXPECT_EQ(state.PlaySequenceLength, 0);
    EXPECT_EQ(state.NextToPlay, Side::None);
}

// A hand tested for GO at a given count. values and held run in parallel: a card whose held entry
// is false has been laid and must be ignored even if its value would fit.
struct GoRow
{
    const char* name;
    int count;
    std::array<int, 4> values;
    std::array<bool, 4> held;
    int cardsPlayed;
    bool mustGo;
};

void PrintTo(const GoRow& row, std::ostream* out)
{
    *out << row.name;
}

// A held card fits if the count stays at 31 or below: 25 + 6 is 31 and may be laid, 25 + 7 is 32
// and may not. At 29 the 2 would fit but is already laid, so the side must go. An empty hand must
// go even at count 0, while a count of 31 raises no flag although nothing fits.
constexpr GoRow kGoes[] = {
    {"CountZeroIsNeverGo", 0, {10, 10, 10, 10}, {true, true, true, true}, 0, false},
    {"NoHeldCardFits", 25, {7, 8, 9, 10}, {true, true, true, true}, 0, true},
    {"OneCardMakesThirtyOne", 25, {6, 8, 9, 10}, {true, true, true, true}, 0, false},
    {"LaidCardsDoNotFit", 29, {2, 10, 10, 10}, {false, true, true, true}, 1, true},
    {"AllFourLaid", 0, {1, 2, 3, 4}, {false, false, false, false}, 4, true},
    {"CountThirtyOneIsNoGo", 31, {10, 10, 10, 10}, {false, true, true, true}, 1, false},
};

class PlayScoringGoTest : public ::testing::TestWithParam<GoRow>
{ };

// Both sides get the same hand and count, and each function is checked through its own side's
// flag.
TEST_P(PlayScoringGoTest, BothSidesApplyTheSameTest)
{
    const GoRow& row = GetParam();
    const std::array<CardValue, 4> values {CardValue(row.values[0]),
        CardValue(row.values[1]),
        CardValue(row.values[2]),
        CardValue(row.values[3])};
    PlayState state;
    state.PlayCount = row.count;
    state.PlayerCardInHand = row.held;
    state.ComputerCardInHand = row.held;
    state.PlayerCardsPlayed = row.cardsPlayed;
    state.ComputerCardsPlayed = row.cardsPlayed;
    PlayerMustGo(state, values);
    ComputerMustGo(state, values);
    EXPECT_EQ(state.PlayerGo, row.mustGo);
    EXPECT_EQ(state.ComputerGo, row.mustGo);
}

INSTANTIATE_TEST_SUITE_P(
    PlayScoringTest, PlayScoringGoTest, ::testing::ValuesIn(kGoes), [](const auto& info) {
        return std::string(info.param.name);
    });

// Every card fits at a count of 5, yet the flag stays up. The test for GO only raises it; lowering
// it is left to the reset.
TEST(PlayScoringTest, GoTestNeverClearsTheFlag)
{
    PlayState state;
    state.PlayCount = 5;
    state.PlayerCardInHand = {true, true, true, true};
    state.PlayerGo = true;
    PlayerMustGo(
        state, std::array<CardValue, 4> {CardValue(1), CardValue(2), CardValue(3), CardValue(4)});
    EXPECT_TRUE(state.PlayerGo);
}

// Each check looks at the last cards of its own length. The last four of 9, 3, 5, 4, 6 are a run,
// all five are not, and six or seven cards are not there. A check that finds no run leaves
// RunLength alone, but one that finds a shorter run overwrites it, as the three does to the four.
// runLengthInPlay still gives the longest, 4.
TEST(PlayScoringTest, RunChecksSetTheirLengthAndNeverClearIt)
{
    PlayState state;
    state.PlaySequence = {9, 3, 5, 4, 6};
    state.PlaySequenceLength = 5;
    RunOfFiveInPlay(state);
    EXPECT_EQ(state.RunLength, 0);
    RunOfFourInPlay(state);
    EXPECT_EQ(state.RunLength, 4);
    RunOfSevenInPlay(state);
    RunOfSixInPlay(state);
    RunOfFiveInPlay(state);
    EXPECT_EQ(state.RunLength, 4);
    RunOfThreeInPlay(state);
    EXPECT_EQ(state.RunLength, 3);
    EXPECT_EQ(runLengthInPlay(state), 4);
}

} // namespace
} // namespace corvandel::engine
