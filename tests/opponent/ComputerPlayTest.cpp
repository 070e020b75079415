// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/ComputerPlay.h"

#include "PlayPosition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>

namespace corvandel::opponent {
namespace {

using common::Side;
using testing::DieFace;
using testing::ScriptedDice;

// Tests which card ComputerPlayCard lays. A table of fixed positions with scripted dice checks the
// slot chosen and the number of dice drawn, so a right answer reached by another path still fails.
// A sweep over random positions then checks what has to hold whatever the choice: the card is held
// and keeps the count at 31 or less, or the answer is 0 and no held card fits. Ranks run from 1 to
// 13, and those above 10 count ten.
struct PlayChoiceRow
{
    const char* name;
    PlayPosition position;
    // The faces in the order they are drawn. The longest row below fills all nine, so a path with
    // more draws needs a larger array.
    std::array<DieFace, 9> dice;
    // The expected answer, counted from 1 along `ranks`; 0 means that no card is laid.
    int slot;
};

// GoogleTest finds this function by argument-dependent lookup and prints the row's name where it
// would otherwise print raw bytes.
void PrintTo(const PlayChoiceRow& row, std::ostream* out)
{
    *out << row.name;
}

constexpr DieFace d4(int face)
{
    return {4, face};
}

// A led 8 and a pair to answer it: ten-value and pair rules tell the choices apart.
constexpr PlayPosition pairOrTen(int playerScore, int computerScore, Side dealer, int handValue)
{
    // The computer's 4 is laid and the player's 8 lies on it, so the count is 12. Slot 2 pairs the
    // 8 and makes 20; slot 3 lays a ten-value card and makes 22.
    return {.ranks = {4, 8, 12, 13},
        .held = {false, true, true, true},
        .computerPlayed = 1,
        .playerPlayed = 1,
        .sequence = {4, 8},
        .sequenceLength = 2,
        .dealer = dealer,
        .playerScore = playerScore,
        .computerScore = computerScore,
        .handValue = handValue};
}

constexpr PlayPosition ledSeven(int playerScore, int computerScore, Side dealer)
{
    // No card here makes fifteen with the 7: the counts would be 12, 14, 16 and 17. That leaves
    // the pair in slot 2 as the one scoring answer.
    return {.ranks = {5, 7, 9, 11},
        .playerPlayed = 1,
        .sequence = {7},
        .sequenceLength = 1,
        .dealer = dealer,
        .playerScore = playerScore,
        .computerScore = computerScore};
}

constexpr PlayPosition firstLead(std::array<int, 4> ranks)
{
    return {.ranks = ranks, .lastPlayer = Side::Computer};
}

// The player led low; the computer holds 3, 8, 9, K (the 3 lies next to the 2).
constexpr PlayPosition ledTwo = {
    .ranks = {3, 8, 9, 13}, .playerPlayed = 1, .sequence = {2}, .sequenceLength = 1};

// A row with empty dice expects a choice made without a draw. MakesThirtyOne has a count of 8 + 10
// + 7 = 25, which the 6 in slot 2 completes; NoFittingCardLaysNothing stands at 27, where even the
// 5 would give 32. TwoCardsToThirtyOneLayTheHigher stands at 22, so 4 and 5 together reach 31 and
// the 5 goes first. The two ShortGame rows differ in playerScore alone, 51 against 50, which moves
// the choice from slot 3 to slot 2 and so fixes the boundary between them.
constexpr PlayChoiceRow kPlayChoices[] = {
    {"MakesFifteen",
        {.ranks = {5, 6, 9, 13}, .playerPlayed = 1, .sequence = {10}, .sequenceLength = 1},
        {},
        1},
    {"MakesThirtyOne",
        {.ranks = {2, 6, 9, 13},
            .held = {true, true, true, false},
            .computerPlayed = 1,
            .playerPlayed = 2,
            .sequence = {8, 13, 7},
            .sequenceLength = 3},
        {},
        2},
    {"PairsTheLedSevenEarlyInTheGame", ledSeven(0, 0, Side::Computer), {}, 2},
    {"PairDeclinedThenPairedAsLastChoice", ledSeven(112, 60, Side::Player), {}, 2},
    {"PairDeclinedTenValueLaidInstead", pairOrTen(115, 100, Side::Computer, 0), {}, 3},
    {"PairTakenWhilePlayerFarBehind", pairOrTen(110, 0, Side::Computer, 0), {}, 2},
    {"PairTakenNearTheEndgame", pairOrTen(113, 116, Side::Computer, 0), {}, 2},
    {"PairTakenWhenItReachesTheTarget", pairOrTen(115, 119, Side::Computer, 0), {}, 2},
    {"PairTakenWhenTheShowThenWins", pairOrTen(115, 110, Side::Player, 10), {}, 2},
    {"ShortGamePlayerNotFarBehind",
        {.ranks = {4, 8, 12, 13},
            .held = {false, true, true, true},
            .computerPlayed = 1,
            .playerPlayed = 1,
            .sequence = {4, 8},
            .sequenceLength = 2,
            .playerScore = 51,
            .computerScore = 40,
            .speedGame = true},
        {},
        3},
    {"ShortGamePlayerFarBehind",
        {.ranks = {4, 8, 12, 13},
            .held = {false, true, true, true},
            .computerPlayed = 1,
            .playerPlayed = 1,
            .sequence = {4, 8},
            .sequenceLength = 2,
            .playerScore = 50,
            .computerScore = 40,
            .speedGame = true},
        {},
        2},
    {"LeadsHigherOfRanksMakingFive", firstLead({2, 3, 8, 13}), {d4(1), d4(3)}, 2},
    {"LeadsLowerOfRanksMakingFive", firstLead({2, 3, 8, 13}), {d4(3), d4(1)}, 1},
    {"AceAndFourMeetFirstOnHigh", firstLead({1, 2, 3, 4}), {d4(1), d4(4)}, 4},
    {"AceAndFourMeetFirstOnLow", firstLead({1, 2, 3, 4}), {d4(2), d4(2)}, 1},
    {"LowCardLeadAtRandom", firstLead({1, 3, 6, 9}), {d4(1), d4(3), DieFace {2, 2}}, 2},
    {"LeadsFromAPairForThreeOfAKind", firstLead({2, 3, 9, 9}), {d4(3)}, 3},
    {"FifteenPlanPrefersRanksMakingFive", firstLead({2, 3, 9, 9}), {d4(1), d4(4)}, 2},
    {"NeverLeadsFromAPairOfFives", firstLead({5, 5, 9, 13}), {d4(3), d4(1), d4(1), d4(3)}, 3},
    {"FourOfAKindLeadsFirstSlot", firstLead({6, 6, 6, 6}), {}, 1},
    {"OnlyFittingCardIsLaid",
        {.ranks = {3, 4, 12, 13},
            .held = {true, false, true, true},
            .computerPlayed = 1,
            .playerPlayed = 2,
            .sequence = {12, 4, 13},
            .sequenceLength = 3},
        {},
        1},
    {"NoFittingCardLaysNothing",
        {.ranks = {5, 9, 12, 13},
            .held = {true, true, false, true},
            .computerPlayed = 1,
            .playerPlayed = 2,
            .sequence = {13, 12, 7},
            .sequenceLength = 3},
        {},
        0},
    {"LastCardLaidWhenItFits",
        {.ranks = {2, 5, 8, 13},
            .held = {false, false, false, true},
            .computerPlayed = 3,
            .playerPlayed = 3,
            .sequence = {10, 10},
            .sequenceLength = 2},
        {},
        4},
    {"AllFourLaidLaysNothing",
        {.ranks = {2, 5, 8, 13},
            .held = {false, false, false, false},
            .computerPlayed = 4,
            .playerPlayed = 3,
            .sequence = {3},
            .sequenceLength = 1},
        {},
        0},
    {"LeadsTheNineKeepsTheFive",
        {.ranks = {3, 5, 8, 9},
            .held = {false, true, false, true},
            .computerPlayed = 2,
            .playerPlayed = 2},
        {},
        4},
    {"LeadsTheThreeKeepsTheFive",
        {.ranks = {3, 5, 8, 9},
            .held = {true, true, false, false},
            .computerPlayed = 2,
            .playerPlayed = 2},
        {},
        1},
    {"LeadsAwayFromTwoFives",
        {.ranks = {5, 5, 7, 9},
            .held = {true, true, true, false},
            .computerPlayed = 1,
            .playerPlayed = 1},
        {},
        3},
    {"RunCompletedEvenNextToThePlayersCard",
        {.ranks = {5, 6, 10, 13},
            .held = {false, true, true, true},
            .computerPlayed = 1,
            .playerPlayed = 1,
            .sequence = {5, 7},
            .sequenceLength = 2},
        {},
        2},
    {"TenValueAvoidsCardsNextToThePlayers",
        {.ranks = {5, 6, 10, 13},
            .held = {false, true, true, true},
            .computerPlayed = 1,
            .playerPlayed = 1,
            .sequence = {5, 8},
            .sequenceLength = 2},
        {},
        4},
    {"TwoCardsToThirtyOneLayTheHigher",
        {.ranks = {2, 4, 5, 8},
            .held = {false, true, true, true},
            .computerPlayed = 1,
            .playerPlayed = 2,
            .sequence = {13, 2, 12},
            .sequenceLength = 3},
        {},
        3},
    {"CarefulDrawPassesOverDanger",
        {.ranks = {2, 6, 8, 13}, .playerPlayed = 1, .sequence = {4}, .sequenceLength = 1},
        {d4(2), d4(1), d4(4)},
        4},
    {"CarefulDrawPassesOverFiveTenAndDanger", ledTwo, {d4(1), d4(2), d4(1), d4(3)}, 3},
    {"BackwardScanTakesHighestSafeCard", ledTwo, {d4(4), d4(2), d4(2), d4(1), d4(1), d4(2)}, 4},
    {"ForwardDrawsNeedOnlyASafeCard", ledTwo, {d4(3), d4(2), d4(2), d4(1), d4(1), d4(2), d4(2)}, 2},
    {"ForwardScanTakesLowestSafeCard",
        ledTwo,
        {d4(2), d4(2), d4(2), d4(1), d4(1), d4(2), d4(1), d4(1), d4(1)},
        2},
};

class ComputerPlayChoiceTest : public ::testing::TestWithParam<PlayChoiceRow>
{ };

TEST_P(ComputerPlayChoiceTest, ChoosesBySlotRulesAndDice)
{
    const PlayChoiceRow& row = GetParam();
    ScriptedDice random(row.dice);
    EXPECT_EQ(ComputerPlayCard(inputOf(row.position), random), row.slot);
    // Catches a choice that reached the right slot while skipping a scripted draw, which the slot
    // alone would not show.
    EXPECT_EQ(random.drawsTaken(), random.drawsScripted());
}

// The row's name becomes the end of the test's name, as in ChoosesBySlotRulesAndDice/MakesFifteen.
// GoogleTest therefore needs names that are unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ComputerPlayTest,
    ComputerPlayChoiceTest,
    ::testing::ValuesIn(kPlayChoices),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerPlayTest, RandomPositionsAlwaysGiveAHeldCardThatFits)
{
    // The choice draws from its own generator, apart from the one that builds positions, so a
    // change in how many dice it takes does not alter later trials. Fixed seeds let a reported
    // trial number be found again.
    testing::SeededDice random(31);
    std::mt19937 positions(4);
    for (int trial = 0; trial < 20000; ++trial) {
        PlayPosition position;
        std::uniform_int_distribution<int> rankDie(1, 13);
        for (int& rank : position.ranks) {
            rank = rankDie(positions);
        }
        // Hands are in ascending rank, as in the rows of the table above.
        std::sort(position.ranks.begin(), position.ranks.end());
        position.computerPlayed = std::uniform_int_distribution<int>(0, 3)(positions);
        for (int slot = 0; slot < 4; ++slot) {
            position.held[static_cast<std::size_t>(slot)] = slot >= position.computerPlayed;
        }
        // The loop marks the first computerPlayed slots as laid; the shuffle spreads them over the
        // hand. With at most 3 laid, at least one card is still held.
        std::shuffle(position.held.begin(), position.held.end(), positions);
        position.playerPlayed = std::uniform_int_distribution<int>(0, 4)(positions);
        int count = 0;
        // The sequence is drawn independently of the numbers of cards played, so some positions
        // could not arise in a real game. The checks below have to hold for them as well.
        const int cells = std::uniform_int_distribution<int>(0, 6)(positions);
        for (int cell = 0; cell < cells; ++cell) {
            const int rank = rankDie(positions);
            // Stops before the count passes 31: at 22 a 9 is still added and makes 31, while a 10
            // or a king ends the sequence.
            if (count + std::min(rank, 10) > 31) {
                break;
            }
            count += std::min(rank, 10);
            position.sequence[static_cast<std::size_t>(position.sequenceLength++)] = rank;
        }
        position.dealer = trial % 2 == 0 ? Side::Player : Side::Computer;
        position.playerScore = std::uniform_int_distribution<int>(0, 120)(positions);
        position.computerScore = std::uniform_int_distribution<int>(0, 120)(positions);

        const engine::ComputerPlayInput input = inputOf(position);
        const int slot = ComputerPlayCard(input, random);
        // Works out from the input alone whether a held card fits, so the answer 0 is judged
        // independently of the code under test.
        bool anyFits = false;
        for (std::size_t k = 0; k < 4; ++k) {
            anyFits = anyFits
                || (input.play.ComputerCardInHand[k]
                    && count + input.ComputerValues[k].number() <= 31);
        }
        // The opposite mistake needs no check of its own: when nothing fits, any slot returned
        // fails one of the two expectations in the other branch.
        if (slot == 0) {
            EXPECT_FALSE(anyFits) << "trial " << trial;
        } else {
            const auto index = static_cast<std::size_t>(slot - 1);
            EXPECT_TRUE(input.play.ComputerCardInHand[index]) << "trial " << trial;
            EXPECT_LE(count + input.ComputerValues[index].number(), 31) << "trial " << trial;
        }
    }
}

} // namespace
} // namespace corvandel::opponent
