// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/KeepFourScoring.h"

#include "engine/CardBank.h"
#include "support/PlayingCards.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace corvandel::opponent {
namespace {

using common::Card;
using common::Suit;

using testing::card;

// Tests the points given to the four cards kept out of six, before any start card is turned, and
// the numbering of the fifteen ways to keep them. Each scoring row goes through both the
// single-combination function and the one that scores all fifteen, which must agree. The naming
// rows then pin each sampled number to its kept and thrown slots. The scoring rows depend on that
// numbering, because a hand is laid out so that the cards to be scored fall in the slots its
// combination keeps.
struct KeepRow
{
    const char* name;
    std::array<Card, 6> hand;
    int combination;
    // Worked from the kept cards alone. Combination 11 of A, 4, 5, 6, 6, 9 keeps 4, 5, 6, 6: two
    // runs of three give 6, the pair 2 and two fifteens 4, making 12.
    int points;
};

void PrintTo(const KeepRow& row, std::ostream* out)
{
    *out << row.name;
}

// Each hand keeps the scored cards in the named combination's slots; the other two would add
// points of their own if they were counted.
constexpr KeepRow kKeeps[] = {
    {"RunOfFourAloneNoRunsOfThree",
        {card(1, Suit::Spades),
            card(2, Suit::Hearts),
            card(3, Suit::Clubs),
            card(4, Suit::Diamonds),
            card(5, Suit::Spades),
            card(10, Suit::Hearts)},
        1,
        4},
    {"DoubleRunOfThreeAndPair",
        {card(3, Suit::Spades),
            card(4, Suit::Hearts),
            card(4, Suit::Clubs),
            card(5, Suit::Diamonds),
            card(11, Suit::Spades),
            card(11, Suit::Hearts)},
        1,
        8},
    {"DoubleRunWithFifteens",
        {card(1, Suit::Spades),
            card(4, Suit::Hearts),
            card(5, Suit::Clubs),
            card(6, Suit::Diamonds),
            card(6, Suit::Spades),
            card(9, Suit::Hearts)},
        11,
        12},
    {"FourFives",
        {card(5, Suit::Spades),
            card(5, Suit::Hearts),
            card(5, Suit::Clubs),
            card(5, Suit::Diamonds),
            card(10, Suit::Spades),
            card(11, Suit::Hearts)},
        1,
        20},
    {"RunOfFourInOneSuit",
        {card(2, Suit::Spades),
            card(7, Suit::Hearts),
            card(10, Suit::Clubs),
            card(11, Suit::Clubs),
            card(12, Suit::Clubs),
            card(13, Suit::Clubs)},
        15,
        8},
    {"PairAndFourFifteensOfTwo",
        {card(5, Suit::Spades),
            card(5, Suit::Hearts),
            card(5, Suit::Clubs),
            card(10, Suit::Diamonds),
            card(13, Suit::Spades),
            card(13, Suit::Hearts)},
        5,
        10},
    {"ThreeOfAKindCountsNoPairs",
        {card(2, Suit::Spades),
            card(6, Suit::Hearts),
            card(8, Suit::Clubs),
            card(8, Suit::Diamonds),
            card(8, Suit::Spades),
            card(13, Suit::Hearts)},
        7,
        6},
    {"TwoPairs",
        {card(3, Suit::Spades),
            card(3, Suit::Hearts),
            card(6, Suit::Clubs),
            card(8, Suit::Diamonds),
            card(8, Suit::Spades),
            card(13, Suit::Hearts)},
        4,
        4},
    {"FlushWithoutTheStartCard",
        {card(1, Suit::Spades),
            card(2, Suit::Hearts),
            card(4, Suit::Hearts),
            card(8, Suit::Hearts),
            card(12, Suit::Hearts),
            card(13, Suit::Clubs)},
        11,
        4},
    {"JackCountsNothingWithoutAStartCard",
        {card(2, Suit::Spades),
            card(4, Suit::Hearts),
            card(7, Suit::Clubs),
            card(9, Suit::Diamonds),
            card(11, Suit::Spades),
            card(13, Suit::Hearts)},
        14,
        0},
};

class KeepFourScoringPointsTest : public ::testing::TestWithParam<KeepRow>
{ };

// The two discarded cards are chosen to expose a leak. In the first row the kept ace to four score
// 4, but the thrown 5 would lengthen the run and with the 10 make a fifteen.
TEST_P(KeepFourScoringPointsTest, ScoresTheKeptFourOnly)
{
    const KeepRow& row = GetParam();
    EXPECT_EQ(ScoreKeepCombination(row.hand, row.combination), row.points);
    // Combination numbers start at 1 and the array at 0, hence the shift by one.
    EXPECT_EQ(scoreAllKeepCombinations(row.hand)[static_cast<std::size_t>(row.combination - 1)],
        row.points);
}

INSTANTIATE_TEST_SUITE_P(KeepFourScoringTest,
    KeepFourScoringPointsTest,
    ::testing::ValuesIn(kKeeps),
    [](const auto& info) { return std::string(info.param.name); });

struct NameRow
{
    const char* name;
    int number;
    // The letters PC followed by the kept slots in ascending order, so it must spell the same four
    // digits as the kept array.
    std::string_view word;
    // Slots count from 1. Together with the thrown pair they must use each of 1 to 6 once: number
    // 5 keeps 1, 2, 4, 6 and throws 3, 5.
    std::array<int, 4> kept;
    std::array<int, 2> thrown;
};

void PrintTo(const NameRow& row, std::ostream* out)
{
    *out << row.name;
}

// The numbers follow the kept slots in ascending dictionary order, from 1234 to 3456. The samples
// take both ends and points between, so a shifted or swapped table entry near them shows up.
constexpr NameRow kNames[] = {
    {"First", 1, "PC1234", {1, 2, 3, 4}, {5, 6}},
    {"Fifth", 5, "PC1246", {1, 2, 4, 6}, {3, 5}},
    {"Tenth", 10, "PC1456", {1, 4, 5, 6}, {2, 3}},
    {"Fourteenth", 14, "PC2456", {2, 4, 5, 6}, {1, 3}},
    {"Last", 15, "PC3456", {3, 4, 5, 6}, {1, 2}},
};

class KeepFourScoringNamesTest : public ::testing::TestWithParam<NameRow>
{ };

TEST_P(KeepFourScoringNamesTest, CombinationNamesItsKeptSlots)
{
    const NameRow& row = GetParam();
    // Takes the combination number itself, not an index, so 1 is the first valid argument here.
    const KeepCombination& combination = keepCombination(row.number);
    EXPECT_EQ(combination.name, row.word);
    EXPECT_EQ(combination.kept, row.kept);
    EXPECT_EQ(combination.thrown, row.thrown);
}

INSTANTIATE_TEST_SUITE_P(KeepFourScoringTest,
    KeepFourScoringNamesTest,
    ::testing::ValuesIn(kNames),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvandel::opponent
