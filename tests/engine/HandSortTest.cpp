// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/HandSort.h"

#include "engine/CardBank.h"
#include "support/PlayingCards.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace corvandel::engine {
namespace {

using common::CardRank;
using common::Suit;

using testing::card;

// Checks the sort by rank, above all where cards of equal rank end up, since the sort does not
// keep their dealt order. Each row runs twice: through sortByRank on whole cards, and through
// exchangeSortByRank on two parallel arrays reached by callbacks. Both must give the same hand,
// and a separate test does the same for four cards.
struct SortRow
{
    const char* name;
    std::array<common::Card, 6> dealt;
    // Ties matter here: 4H dealt before 4C must come out after it, even though the hand was
    // already in order.
    std::array<common::Card, 6> sorted;
};

void PrintTo(const SortRow& row, std::ostream* out)
{
    *out << row.name;
}

// The sorted orders were worked out by hand, step by step of the exchange sort.
constexpr SortRow kSorts[] = {
    {"EqualRanksEndWhereTheExchangesLeaveThem",
        {card(9, Suit::Spades),
            card(5, Suit::Hearts),
            card(9, Suit::Clubs),
            card(1, Suit::Diamonds),
            card(13, Suit::Spades),
            card(5, Suit::Diamonds)},
        {card(1, Suit::Diamonds),
            card(5, Suit::Diamonds),
            card(5, Suit::Hearts),
            card(9, Suit::Clubs),
            card(9, Suit::Spades),
            card(13, Suit::Spades)}},
    {"SortedHandWithAPairStillExchangesIt",
        {card(2, Suit::Spades),
            card(4, Suit::Hearts),
            card(4, Suit::Clubs),
            card(7, Suit::Diamonds),
            card(8, Suit::Spades),
            card(12, Suit::Hearts)},
        {card(2, Suit::Spades),
            card(4, Suit::Clubs),
            card(4, Suit::Hearts),
            card(7, Suit::Diamonds),
            card(8, Suit::Spades),
            card(12, Suit::Hearts)}},
    {"ReversedDistinctRanks",
        {card(13, Suit::Hearts),
            card(11, Suit::Spades),
            card(8, Suit::Clubs),
            card(6, Suit::Diamonds),
            card(3, Suit::Hearts),
            card(1, Suit::Clubs)},
        {card(1, Suit::Clubs),
            card(3, Suit::Hearts),
            card(6, Suit::Diamonds),
            card(8, Suit::Clubs),
            card(11, Suit::Spades),
            card(13, Suit::Hearts)}},
};

class HandSortOrderTest : public ::testing::TestWithParam<SortRow>
{ };

TEST_P(HandSortOrderTest, SortsAscendingWithTheGameTieOrder)
{
    // A copy, because the parameter is const and the sort works in place.
    std::array<common::Card, 6> hand = GetParam().dealt;
    sortByRank(hand);
    // Compares whole cards, so two fives in the wrong order fail although their ranks are right.
    EXPECT_EQ(hand, GetParam().sorted);
}

TEST_P(HandSortOrderTest, ParallelSlotsTravelTogether)
{
    // The table keeps ranks and card words in separate arrays; every exchange moves both.
    const SortRow& row = GetParam();
    std::array<int, 6> ranks {};
    std::array<std::string, 6> words;
    for (std::size_t slot = 0; slot < 6; ++slot) {
        ranks[slot] = row.dealt[slot].rank.number();
        // The card number differs for each card, so it tells apart two cards of one rank, which
        // the ranks array cannot.
        words[slot] = std::to_string(row.dealt[slot].number.number());
    }
    // The sort sees slot numbers only, never the arrays. The callbacks index with them directly,
    // so slots count from 0 to 5.
    exchangeSortByRank(
        6,
        [&](int slot) { return ranks[static_cast<std::size_t>(slot)]; },
        [&](int first, int second) {
            // Both arrays must be swapped in the same call; otherwise a word would stay behind and
            // name another card than the rank beside it.
            std::swap(
                ranks[static_cast<std::size_t>(first)], ranks[static_cast<std::size_t>(second)]);
            std::swap(
                words[static_cast<std::size_t>(first)], words[static_cast<std::size_t>(second)]);
        });
    for (std::size_t slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(ranks[slot], row.sorted[slot].rank.number()) << slot;
        // This is the check that catches a wrong tie order; the one on ranks passes either way.
        EXPECT_EQ(words[slot], std::to_string(row.sorted[slot].number.number())) << slot;
    }
}

// Each row feeds both TEST_P bodies, so a new row adds two tests.
INSTANTIATE_TEST_SUITE_P(
    HandSortTest, HandSortOrderTest, ::testing::ValuesIn(kSorts), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(HandSortTest, CribOfFourSortsTheSameWay)
{
    // 5H, 5S, 2C, 5D: i=1 brings 2C first, i=2 ends on 5D, i=3 exchanges 5H and 5S.
    std::array<common::Card, 4> crib {card(5, Suit::Hearts),
        card(5, Suit::Spades),
        card(2, Suit::Clubs),
        card(5, Suit::Diamonds)};
    sortByRank(crib);
    const std::array<common::Card, 4> expected {card(2, Suit::Clubs),
        card(5, Suit::Diamonds),
        card(5, Suit::Spades),
        card(5, Suit::Hearts)};
    EXPECT_EQ(crib, expected);
}

} // namespace
} // namespace corvandel::engine
