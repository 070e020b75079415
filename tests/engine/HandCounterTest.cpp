// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/HandCounter.h"

#include "engine/CardBank.h"
#include "support/PlayingCards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace corvandel::engine {
namespace {

using common::Card;
using common::CardNumber;
using common::CardRank;
using common::Suit;

using testing::card;

// Checks HighCombos in three ways: against rows written by hand, against a slow counter written
// here on random deals, and against the known number of deals for each total. The rows run as a
// parameterised suite that compares the five parts and then their sum. The random test draws five
// different bank cards and expects HighCombos and plainCount to agree on each part, under the hand
// rule and the crib rule in turn. The last test counts every hand with every start card and
// compares the whole tally at once.
struct CountRow
{
    // Printed in failure messages and used as the last part of the test name, so it must be unique
    // in the table and hold only letters, digits or underscores.
    const char* name;
    std::array<Card, 4> hand;
    Card start;
    // Selects the flush rule: with a crib value four hearts in the hand and a spade as start give
    // 0, with a hand value 4. With None all the parts stay zero, even for the 29 hand.
    CountedHand which;
    HandCount expected;
    // Written out rather than added up from the parts, so that total() is held against an
    // independent number: {0, 8, 2, 0, 4} must give 14.
    int total;
};

// GoogleTest finds this overload through the namespace of CountRow; without it a failure would
// show the row as raw bytes.
void PrintTo(const CountRow& row, std::ostream* out)
{
    *out << row.name;
}

// Expected parts: nobs, runs, pairs, flush, fifteens.
constexpr CountRow kCounts[] = {
    {"TwentyNine",
        {card(5, Suit::Spades),
            card(5, Suit::Hearts),
            card(5, Suit::Diamonds),
            card(11, Suit::Clubs)},
        card(5, Suit::Clubs),
        CountedHand::Plyr4Cards,
        {1, 0, 12, 0, 16},
        29},
    {"FourFivesWithAKing",
        {card(5, Suit::Spades),
            card(5, Suit::Hearts),
            card(5, Suit::Diamonds),
            card(5, Suit::Clubs)},
        card(13, Suit::Hearts),
        CountedHand::PC4Cards,
        {0, 0, 12, 0, 16},
        28},
    {"FourFivesWithATen",
        {card(5, Suit::Spades),
            card(5, Suit::Hearts),
            card(5, Suit::Diamonds),
            card(5, Suit::Clubs)},
        card(10, Suit::Spades),
        CountedHand::Plyr4Cards,
        {0, 0, 12, 0, 16},
        28},
    {"DoubleRunOfFour",
        {card(3, Suit::Spades),
            card(4, Suit::Hearts),
            card(4, Suit::Diamonds),
            card(5, Suit::Clubs)},
        card(6, Suit::Spades),
        CountedHand::Plyr4Cards,
        {0, 8, 2, 0, 4},
        14},
    {"DoubleDoubleRun",
        {card(3, Suit::Spades),
            card(3, Suit::Hearts),
            card(4, Suit::Diamonds),
            card(4, Suit::Clubs)},
        card(5, Suit::Spades),
        CountedHand::PC4Cards,
        {0, 12, 4, 0, 4},
        20},
    {"TripleRun",
        {card(4, Suit::Spades),
            card(4, Suit::Hearts),
            card(4, Suit::Diamonds),
            card(5, Suit::Clubs)},
        card(6, Suit::Spades),
        CountedHand::Plyr4Cards,
        {0, 9, 6, 0, 6},
        21},
    {"HandFlushOfFour",
        {card(2, Suit::Hearts),
            card(4, Suit::Hearts),
            card(6, Suit::Hearts),
            card(8, Suit::Hearts)},
        card(13, Suit::Spades),
        CountedHand::Plyr4Cards,
        {0, 0, 0, 4, 0},
        4},
    {"HandFlushOfFive",
        {card(2, Suit::Hearts),
            card(4, Suit::Hearts),
            card(6, Suit::Hearts),
            card(8, Suit::Hearts)},
        card(13, Suit::Hearts),
        CountedHand::PC4Cards,
        {0, 0, 0, 5, 0},
        5},
    {"CribFlushOfFourScoresNothing",
        {card(2, Suit::Hearts),
            card(4, Suit::Hearts),
            card(6, Suit::Hearts),
            card(8, Suit::Hearts)},
        card(13, Suit::Spades),
        CountedHand::CribPC,
        {0, 0, 0, 0, 0},
        0},
    {"CribFlushOfFive",
        {card(2, Suit::Hearts),
            card(4, Suit::Hearts),
            card(6, Suit::Hearts),
            card(8, Suit::Hearts)},
        card(13, Suit::Hearts),
        CountedHand::CribPlyr,
        {0, 0, 0, 5, 0},
        5},
    {"StartCardAloneMakesNoFlush",
        {card(2, Suit::Hearts), card(4, Suit::Hearts), card(6, Suit::Hearts), card(8, Suit::Clubs)},
        card(13, Suit::Hearts),
        CountedHand::Plyr4Cards,
        {0, 0, 0, 0, 0},
        0},
    {"RunNeverWrapsPastTheKing",
        {card(12, Suit::Spades),
            card(13, Suit::Hearts),
            card(1, Suit::Diamonds),
            card(2, Suit::Clubs)},
        card(3, Suit::Spades),
        CountedHand::Plyr4Cards,
        {0, 3, 0, 0, 4},
        7},
    {"KingAceTwoIsNoRun",
        {card(13, Suit::Spades),
            card(1, Suit::Hearts),
            card(2, Suit::Diamonds),
            card(8, Suit::Clubs)},
        card(9, Suit::Spades),
        CountedHand::PC4Cards,
        {0, 0, 0, 0, 0},
        0},
    {"JackOfStartSuitCountsInTheCrib",
        {card(11, Suit::Diamonds),
            card(2, Suit::Spades),
            card(4, Suit::Clubs),
            card(8, Suit::Hearts)},
        card(6, Suit::Diamonds),
        CountedHand::CribPC,
        {1, 0, 0, 0, 0},
        1},
    {"JackTurnedAsStartIsNotCountedHere",
        {card(11, Suit::Spades),
            card(2, Suit::Hearts),
            card(4, Suit::Clubs),
            card(8, Suit::Diamonds)},
        card(11, Suit::Clubs),
        CountedHand::Plyr4Cards,
        {0, 0, 2, 0, 0},
        2},
    {"RunOfFive",
        {card(9, Suit::Spades),
            card(10, Suit::Hearts),
            card(11, Suit::Diamonds),
            card(12, Suit::Spades)},
        card(13, Suit::Clubs),
        CountedHand::Plyr4Cards,
        {0, 5, 0, 0, 0},
        5},
    {"NothingAtAll",
        {card(2, Suit::Spades),
            card(4, Suit::Hearts),
            card(6, Suit::Clubs),
            card(8, Suit::Diamonds)},
        card(13, Suit::Spades),
        CountedHand::Plyr4Cards,
        {0, 0, 0, 0, 0},
        0},
    {"UnknownHandCountsNothing",
        {card(5, Suit::Spades),
            card(5, Suit::Hearts),
            card(5, Suit::Diamonds),
            card(11, Suit::Clubs)},
        card(5, Suit::Clubs),
        CountedHand::None,
        {0, 0, 0, 0, 0},
        0},
};

class HandCounterExamplesTest : public ::testing::TestWithParam<CountRow>
{ };

// Both checks run even if the first fails, so a wrong part can be told from a wrong addition in
// total().
TEST_P(HandCounterExamplesTest, CountsEachPart)
{
    const CountRow& row = GetParam();
    const HandCount counted = HighCombos(row.hand, row.start, row.which);
    EXPECT_EQ(counted, row.expected);
    EXPECT_EQ(counted.total(), row.total);
}

INSTANTIATE_TEST_SUITE_P(
    HandCounterTest, HandCounterExamplesTest, ::testing::ValuesIn(kCounts), [](const auto& info) {
        // Without this generator GoogleTest would number the rows, and a failing test would not
        // say which hand it counted.
        return std::string(info.param.name);
    });

// A deliberately plain counter: every set of the five cards is looked at directly.
HandCount plainCount(const std::array<Card, 4>& hand, const Card& start, bool crib)
{
    // The start card sits at index 4, so that bit 4 of a set stands for it and bits 0 to 3 for the
    // hand.
    const std::array<Card, 5> cards {hand[0], hand[1], hand[2], hand[3], start};
    HandCount count;
    int longestRun = 0;
    int runsOfLongest = 0;
    // Bit k of set says whether cards[k] belongs to it, so 1 to 31 are all the sets but the empty
    // one. Set 19 is binary 10011 and takes hand[0], hand[1] and the start card.
    for (unsigned set = 1; set < 32; ++set) {
        // Ranks decide pairs and runs, values decide fifteens. The two must stay apart: a king has
        // rank 13 but makes fifteen with a five, and a ten and a king share a value without being
        // a pair.
        std::vector<int> ranks;
        int values = 0;
        for (std::size_t k = 0; k < 5; ++k) {
            if (set & (1U << k)) {
                ranks.push_back(cards[k].rank.number());
                values += cards[k].value.number();
            }
        }
        // Sets of every size count here. Four fives and a jack give four sets of jack and five and
        // four sets of three fives, so 8 sets and 16 points.
        if (values == 15) {
            count.FifteensScore += 2;
        }
        // Only sets of exactly two cards are taken; larger groups score through the pairs inside
        // them. Three of a kind holds 3 pairs for 6 points, four of a kind holds 6 pairs for 12.
        if (ranks.size() == 2 && ranks[0] == ranks[1]) {
            count.PairsScore += 2;
        }
        if (ranks.size() >= 3) {
            // The run check compares neighbours, and the cards arrive in hand order, not rank
            // order.
            std::sort(ranks.begin(), ranks.end());
            bool run = true;
            for (std::size_t k = 1; k < ranks.size(); ++k) {
                // Each step must be exactly one. Equal ranks therefore break a run, and an ace,
                // being rank 1, never follows a king.
                run = run && ranks[k] == ranks[k - 1] + 1;
            }
            const int length = static_cast<int>(ranks.size());
            // A longer run throws away the tally of the shorter ones, because the runs of three
            // inside a run of four do not score. Shorter runs met afterwards match neither branch,
            // so the order of the sets does not matter.
            if (run && length > longestRun) {
                longestRun = length;
                runsOfLongest = 1;
            } else if (run && length == longestRun) {
                // A doubled rank yields a separate set for each of its cards, which is how double
                // and triple runs are counted.
                ++runsOfLongest;
            }
        }
    }
    // 3 4 4 5 6 holds two runs of four, so 4 * 2 = 8; 3 3 4 4 5 holds four runs of three, so 3 * 4
    // = 12. Without a run both factors are still 0.
    count.RunsScore = longestRun * runsOfLongest;
    // Looks at the four hand cards only: three hearts in the hand with a fourth turned as start
    // are no flush.
    const bool handFlush = std::all_of(
        hand.begin(), hand.end(), [&](const Card& c) { return c.suit == hand[0].suit; });
    // The five-card case comes first and holds for hand and crib alike; what is left over scores
    // 4, and only outside the crib.
    if (handFlush && start.suit == hand[0].suit) {
        count.FlushScore = 5;
    } else if (handFlush && !crib) {
        count.FlushScore = 4;
    }
    // The start card is left out of the search, so a jack turned as start adds nothing. At most
    // one hand card can be the jack of the start suit, so setting 1 is enough.
    for (const Card& c : hand) {
        if (c.rank.number() == 11 && c.suit == start.suit) {
            count.NobsPoint = 1;
        }
    }
    return count;
}

TEST(HandCounterTest, AgreesWithPlainCounterOnRandomHands)
{
    // The fixed seed makes a failing trial come back on the next run. The distribution's mapping
    // is left to the standard library, so another library may deal other hands.
    std::mt19937 engine(121);
    std::array<int, 52> deck {};
    for (int n = 0; n < 52; ++n) {
        // Card numbers run from 1 to 52, while the array index runs from 0.
        deck[static_cast<std::size_t>(n)] = n + 1;
    }
    for (int trial = 0; trial < 200000; ++trial) {
        // The first five of a partial shuffle: four hand cards and the start card, all different.
        for (std::size_t k = 0; k < 5; ++k) {
            // Drawing from k upwards leaves the slots already filled alone, so the five numbers
            // differ. The deck need not be put back in order between trials, since swaps only
            // rearrange the same 52 numbers.
            std::uniform_int_distribution<std::size_t> pick(k, 51);
            std::swap(deck[k], deck[pick(engine)]);
        }
        const std::array<Card, 4> hand {cardFromBank(CardNumber(deck[0])),
            cardFromBank(CardNumber(deck[1])),
            cardFromBank(CardNumber(deck[2])),
            cardFromBank(CardNumber(deck[3]))};
        const Card start = cardFromBank(CardNumber(deck[4]));
        // Odd trials are cribs, so each flush rule gets 100000 of the 200000 deals.
        const bool crib = trial % 2 == 1;
        const HandCount counted =
            HighCombos(hand, start, crib ? CountedHand::CribPlyr : CountedHand::PC4Cards);
        // ASSERT ends the test at the first difference instead of reporting thousands, and the
        // printed numbers are enough to rebuild that deal.
        ASSERT_EQ(counted, plainCount(hand, start, crib))
            << "cards " << deck[0] << " " << deck[1] << " " << deck[2] << " " << deck[3]
            << " start " << deck[4] << (crib ? " crib" : " hand");
    }
}

// The index pack 0 to 51 becomes card numbers 1 to 52, so element i holds card number i + 1.
std::array<Card, 52> wholeDeck()
{
    return []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<Card, 52> {cardFromBank(CardNumber(static_cast<int>(I) + 1))...};
    }
    (std::make_index_sequence<52> {});
}

TEST(HandCounterTest, EveryHandWithEveryStartGivesTheKnownDistribution)
{
    // The published number of four-card hands with a start card for each score 0..29, out of
    // 270725 hands times 48 start cards.
    constexpr std::array<long, 30> kKnown {1009008,
        99792,
        2813796,
        505008,
        2855676,
        697508,
        1800268,
        751324,
        1137236,
        361224,
        388740,
        51680,
        317340,
        19656,
        90100,
        9168,
        58248,
        11196,
        2708,
        0,
        8068,
        2496,
        444,
        356,
        3680,
        0,
        0,
        0,
        76,
        4};
    const std::array<Card, 52> deck = wholeDeck();
    // The total is used directly as the index, which relies on totals from 0 to 29.
    std::array<long, 30> counted {};
    for (std::size_t a = 0; a < 52; ++a) {
        // Each index starts above the one before, so a hand is visited once and not in its 24
        // orders.
        for (std::size_t b = a + 1; b < 52; ++b) {
            for (std::size_t c = b + 1; c < 52; ++c) {
                for (std::size_t d = c + 1; d < 52; ++d) {
                    const std::array<Card, 4> hand {deck[a], deck[b], deck[c], deck[d]};
                    for (std::size_t s = 0; s < 52; ++s) {
                        // Skipping the four hand cards leaves 48 start cards for each hand.
                        if (s != a && s != b && s != c && s != d) {
                            // A hand value is needed here: a crib value would drop the four-card
                            // flushes and shift the tally.
                            const int total =
                                HighCombos(hand, deck[s], CountedHand::Plyr4Cards).total();
                            ++counted[static_cast<std::size_t>(total)];
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(counted, kKnown);
}

} // namespace
} // namespace corvandel::engine
