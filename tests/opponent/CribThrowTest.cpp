// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/CribThrow.h"

#include "engine/CardBank.h"
#include "engine/FaceDownOrders.h"
#include "support/PlayingCards.h"
#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>

namespace corvandel::opponent {
namespace {

using common::Card;
using common::Side;
using common::Suit;
using testing::DieFace;
using testing::ScriptedDice;

using testing::card;

// Tests how the computer picks the two of its six cards that go to the crib, first in stages and
// then end to end. One table checks the rating of a thrown pair, two score lists check the sort
// that puts the best combination last, and a second table feeds scores, ratings and dice straight
// to the choice between close or tied combinations. The last table runs the whole discard, from
// hand and dealer to thrown pair and face-down order. Scripted dice fix the outcome of the random
// steps, and the number of draws is checked with the result.
constexpr ThrowRating None = ThrowRating::None;
constexpr ThrowRating Good = ThrowRating::Good;
constexpr ThrowRating Bad = ThrowRating::Bad;
constexpr ThrowRating Perfect = ThrowRating::Perfect;

// Rows that share this hand differ only in the pair they throw: combination 12 throws slots 1 and
// 5 (2 and jack), 11 throws slots 1 and 6 (2 and king of two suits), 2 throws slots 4 and 6 (9 and
// king of diamonds), and 6 throws slots 3 and 4 (7 and 9).
constexpr std::array<Card, 6> kMixed {card(2, Suit::Spades),
    card(4, Suit::Hearts),
    card(7, Suit::Clubs),
    card(9, Suit::Diamonds),
    card(11, Suit::Hearts),
    card(13, Suit::Diamonds)};

struct RatingRow
{
    const char* name;
    std::array<Card, 6> hand;
    // Runs from 1 to 15 and names the four slots kept, so the rated cards are the two slots left
    // over. Combination 15 keeps slots 3 to 6 and throws 1 and 2.
    int combination;
    Side dealer;
    ThrowRating rating;
};

// GoogleTest finds this overload through the row's namespace and prints the row name when a case
// fails. Without it the failure message would show the raw bytes of the struct.
void PrintTo(const RatingRow& row, std::ostream* out)
{
    *out << row.name;
}

// Several pairs appear once for each dealer because the same cards are judged by whose crib they
// enter. The 9 and king of diamonds are Good in the computer's own crib and Bad in the player's,
// while the king and 2 of two suits weigh nothing in its own and are Good in the player's.
constexpr RatingRow kRatings[] = {
    {"SixAndNineIntoPlayersCribMakeFifteen",
        {card(6, Suit::Spades),
            card(9, Suit::Hearts),
            card(10, Suit::Clubs),
            card(12, Suit::Diamonds),
            card(13, Suit::Spades),
            card(13, Suit::Hearts)},
        15,
        Side::Player,
        Bad},
    {"KingAndAceOfTwoSuitsIntoPlayersCrib",
        {card(1, Suit::Spades),
            card(3, Suit::Hearts),
            card(6, Suit::Clubs),
            card(8, Suit::Diamonds),
            card(10, Suit::Spades),
            card(13, Suit::Hearts)},
        11,
        Side::Player,
        Good},
    {"JackIntoPlayersCrib", kMixed, 12, Side::Player, Bad},
    {"JackIntoOwnCribWeighsNothing", kMixed, 12, Side::Computer, None},
    {"KingAndTwoOfTwoSuitsIntoOwnCrib", kMixed, 11, Side::Computer, None},
    {"KingAndTwoOfTwoSuitsIntoPlayersCrib", kMixed, 11, Side::Player, Good},
    {"NineAndKingOfOneSuitIntoOwnCrib", kMixed, 2, Side::Computer, Good},
    {"NineAndKingOfOneSuitIntoPlayersCrib", kMixed, 2, Side::Player, Bad},
    {"SevenAndNineTwoApartIntoOwnCrib", kMixed, 6, Side::Computer, Good},
    {"SevenAndNineTwoApartIntoPlayersCrib", kMixed, 6, Side::Player, Bad},
    {"PairOfFivesIntoOwnCrib",
        {card(5, Suit::Spades),
            card(5, Suit::Hearts),
            card(7, Suit::Clubs),
            card(9, Suit::Diamonds),
            card(11, Suit::Hearts),
            card(13, Suit::Spades)},
        15,
        Side::Computer,
        Perfect},
    {"SevenAndEightIntoOwnCrib",
        {card(2, Suit::Spades),
            card(4, Suit::Hearts),
            card(7, Suit::Clubs),
            card(8, Suit::Diamonds),
            card(11, Suit::Hearts),
            card(13, Suit::Diamonds)},
        6,
        Side::Computer,
        Perfect},
    {"AceAndFourIntoOwnCrib",
        {card(1, Suit::Spades),
            card(4, Suit::Hearts),
            card(7, Suit::Clubs),
            card(9, Suit::Diamonds),
            card(11, Suit::Hearts),
            card(13, Suit::Diamonds)},
        15,
        Side::Computer,
        Good},
    {"AceAndFourIntoPlayersCrib",
        {card(1, Suit::Spades),
            card(4, Suit::Hearts),
            card(7, Suit::Clubs),
            card(9, Suit::Diamonds),
            card(11, Suit::Hearts),
            card(13, Suit::Diamonds)},
        15,
        Side::Player,
        Bad},
};

class CribThrowRatingTest : public ::testing::TestWithParam<RatingRow>
{ };

TEST_P(CribThrowRatingTest, RatesTheTwoThrownCards)
{
    const RatingRow& row = GetParam();
    EXPECT_EQ(RateCribThrow(row.hand, row.combination, row.dealer), row.rating);
}

INSTANTIATE_TEST_SUITE_P(
    CribThrowTest, CribThrowRatingTest, ::testing::ValuesIn(kRatings), [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here and needs each name to be
        // unique within the suite, so a new row must keep to that.
        return std::string(info.param.name);
    });

TEST(CribThrowTest, RatingWords)
{
    EXPECT_EQ(throwRatingWord(None), "");
    EXPECT_EQ(throwRatingWord(Good), "GOOD");
    EXPECT_EQ(throwRatingWord(Bad), "BAD");
    EXPECT_EQ(throwRatingWord(Perfect), "PERFECT");
}

TEST(CribThrowTest, EqualScoresEndReversed)
{
    // Worked by hand: each pass of the exchange sort brings the last entry forward.
    const auto list = sortedCombinations({});
    // Places count from 1 while the list counts from 0. With all scores equal, place 1 must hold
    // combination 15 and place 15 combination 1.
    for (int place = 1; place <= 15; ++place) {
        EXPECT_EQ(list[static_cast<std::size_t>(place - 1)].combination, 16 - place) << place;
    }
}

TEST(CribThrowTest, TwoTiedBestEndWithTheFirstCombinationLast)
{
    // Combinations 1 and 2 score 20, the others 1..12 and 18 in ascending order: worked by hand,
    // the pair walks up the list and its last exchange leaves combination 1 in place 15.
    constexpr std::array<int, 15> kScores {20, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18};
    const auto list = sortedCombinations(kScores);
    // The list ascends by score, so the last index holds the best. The order inside the tie
    // matters because equal scores could otherwise satisfy the sort either way round.
    EXPECT_EQ(list[14], (RatedCombination {20, 1}));
    EXPECT_EQ(list[13], (RatedCombination {20, 2}));
    EXPECT_EQ(list[12], (RatedCombination {18, 15}));
    // Scores are stored by combination number less one, so the lowest score, 1 at index 2, belongs
    // to combination 3.
    EXPECT_EQ(list[0], (RatedCombination {1, 3}));
}

struct ThrowChoiceRow
{
    const char* name;
    std::array<int, 15> scores;
    std::array<ThrowRating, 15> ratings;
    Side dealer;
    // Each face is written as the number of sides, then the side that comes up, in the order the
    // draws are made. {15, 2} is a 2 on a die of fifteen.
    std::array<DieFace, 5> dice;
    int chosen;
};

void PrintTo(const ThrowChoiceRow& row, std::ostream* out)
{
    *out << row.name;
}

// The twelve scores not written are zero. Combinations 2 and 3 lie one and two points below the
// best, both near enough to replace it when their rating is better.
constexpr std::array<int, 15> kOneBest {10, 9, 8};
// Combination 3 is now three points below the best, one too many for its Good rating to count.
constexpr std::array<int, 15> kOneBestThreeAbove {10, 9, 7};
// Both runners-up are three points down, so even a Perfect rating must not draw the choice away
// from combination 1.
constexpr std::array<int, 15> kOneBestAlone {10, 7, 7};
// Combinations 1 and 2 share the top score, and combination 15 with 18 is the only other one
// within two points of it.
constexpr std::array<int, 15> kTwoTied {20, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18};
constexpr std::array<int, 15> kAllTied {};

// With one best score no dice are scripted. In its own crib the computer looks for a Perfect throw
// within two points before a Good one, so 8 points with Perfect beats 9 with Good. In the player's
// crib a best that is already Good stays, yet in its own crib a Good best gives way to another
// Good just below. Ties into the player's crib are settled by draws: up to three are tested for a
// Good rating, and a fourth is taken whatever its rating, as in the row that ends on combination 9
// rated Bad.
constexpr ThrowChoiceRow kThrowChoices[] = {
    {"OwnCribPerfectLookedForBeforeGood", kOneBest, {None, Good, Perfect}, Side::Computer, {}, 3},
    {"OwnCribGoodBestAloneKept", kOneBestAlone, {Good, Perfect, Perfect}, Side::Computer, {}, 1},
    {"OwnCribPerfectBestKept", kOneBest, {Perfect, Perfect, Perfect}, Side::Computer, {}, 1},
    {"OwnCribGoodWithinTwoPassesGoodBest", kOneBest, {Good, Good}, Side::Computer, {}, 2},
    {"PlayersCribGoodBestKept", kOneBest, {Good, Good, Good}, Side::Player, {}, 1},
    {"PlayersCribGoodTwoBelowTaken", kOneBest, {Bad, Bad, Good}, Side::Player, {}, 3},
    {"PlayersCribGoodThreeBelowIgnored", kOneBestThreeAbove, {Bad, Bad, Good}, Side::Player, {}, 1},
    {"TwoTiedOwnCribPerfectAmongTied", kTwoTied, {Good, Perfect}, Side::Computer, {}, 2},
    {"TwoTiedOwnCribFirstPerfectWins", kTwoTied, {Perfect, Perfect}, Side::Computer, {}, 1},
    {"TwoTiedOwnCribPerfectJustBelow",
        kTwoTied,
        {None,
            None,
            None,
            None,
            None,
            None,
            None,
            None,
            None,
            None,
            None,
            None,
            None,
            None,
            Perfect},
        Side::Computer,
        {},
        15},
    {"TwoTiedOwnCribGoodAmongTied",
        kTwoTied,
        {None, Good, None, None, None, None, None, None, None, None, None, None, None, None, Good},
        Side::Computer,
        {},
        2},
    {"TwoTiedPlayersCribRandomPickRatedGood",
        kTwoTied,
        {Bad, Good},
        Side::Player,
        {DieFace {2, 1}, DieFace {2, 2}},
        2},
    {"TwoTiedPlayersCribLastDrawUnrated",
        kTwoTied,
        {Bad, Bad},
        Side::Player,
        {DieFace {2, 1}, DieFace {2, 1}, DieFace {2, 1}, DieFace {2, 2}},
        2},
    {"AllTiedOwnCribPicksPassOverPerfect",
        kAllTied,
        {Perfect, None, Good},
        Side::Computer,
        {DieFace {15, 1}, DieFace {15, 2}, DieFace {15, 3}},
        3},
    {"AllTiedPlayersCribLastDraw",
        kAllTied,
        {Bad, Bad, Bad, Bad, Bad, Bad, Bad, Bad, Bad, Bad, Bad, Bad, Bad, Bad, Bad},
        Side::Player,
        {DieFace {15, 5}, DieFace {15, 6}, DieFace {15, 7}, DieFace {15, 9}},
        9},
};

class CribThrowChoiceTest : public ::testing::TestWithParam<ThrowChoiceRow>
{ };

TEST_P(CribThrowChoiceTest, ChoosesByTiesRatingsAndDice)
{
    const ThrowChoiceRow& row = GetParam();
    ScriptedDice random(row.dice);
    // Scores and ratings are passed in separately, so a row can pair ratings and points that no
    // real hand has to produce.
    EXPECT_EQ(chooseKeptCombination(row.scores, row.ratings, row.dealer, random), row.chosen);
    // Catches a choice that reaches the right combination with too many or too few draws, which
    // would shift the random numbers for whatever draws next.
    EXPECT_EQ(random.drawsTaken(), random.drawsScripted());
}

INSTANTIATE_TEST_SUITE_P(
    CribThrowTest, CribThrowChoiceTest, ::testing::ValuesIn(kThrowChoices), [](const auto& info) {
        return std::string(info.param.name);
    });

struct DiscardRow
{
    const char* name;
    std::array<Card, 6> hand;
    Side dealer;
    // When the best score is unique there is one draw, on a die of 24 for the face-down order.
    // When all fifteen combinations tie, draws on a die of 15 come first and the die of 24 last.
    std::array<DieFace, 4> dice;
    // Holds the combination, the two thrown slots, the four kept slots and the face-down order.
    // The first three must agree: combination 12 throws 1 and 5 and keeps 2, 3, 4 and 6.
    engine::ThrowChoice choice;
};

void PrintTo(const DiscardRow& row, std::ostream* out)
{
    *out << row.name;
}

// Keeping 5, 5, 5, J scores 14; no other four reach 9.
constexpr std::array<Card, 6> kThreeFives {card(2, Suit::Spades),
    card(5, Suit::Spades),
    card(5, Suit::Diamonds),
    card(5, Suit::Clubs),
    card(8, Suit::Diamonds),
    card(11, Suit::Hearts)};
// Every four of these score nothing: even values, no three in a row, no four of a suit.
constexpr std::array<Card, 6> kNothing {card(2, Suit::Spades),
    card(4, Suit::Hearts),
    card(6, Suit::Clubs),
    card(8, Suit::Clubs),
    card(12, Suit::Diamonds),
    card(13, Suit::Diamonds)};

// In the third row the draws are combinations 15, 1 and 2. The first throws 2 and 4, the second
// queen and king of diamonds, and neither is Good for the player's crib. The third throws 8 and
// king of two suits, which is Good, so the tries stop there and the next draw is the face-down
// order.
constexpr DiscardRow kDiscards[] = {
    {"BestFourKeptIntoPlayersCrib",
        kThreeFives,
        Side::Player,
        {DieFace {24, 7}},
        {12, {1, 5}, {2, 3, 4, 6}, {4, 1, 2, 3}}},
    {"BestFourKeptIntoOwnCrib",
        kThreeFives,
        Side::Computer,
        {DieFace {24, 24}},
        {12, {1, 5}, {2, 3, 4, 6}, {2, 1, 4, 3}}},
    {"AllEqualPlayersCribTakesFirstGoodPick",
        kNothing,
        Side::Player,
        {DieFace {15, 15}, DieFace {15, 1}, DieFace {15, 2}, DieFace {24, 1}},
        {2, {4, 6}, {1, 2, 3, 5}, {1, 2, 3, 4}}},
    {"AllEqualOwnCribPassesOverPerfect",
        kNothing,
        Side::Computer,
        {DieFace {15, 1}, DieFace {15, 2}, DieFace {15, 15}, DieFace {24, 13}},
        {15, {1, 2}, {3, 4, 5, 6}, {3, 4, 1, 2}}},
};

class CribThrowDiscardTest : public ::testing::TestWithParam<DiscardRow>
{ };

TEST_P(CribThrowDiscardTest, ThrowsTheChosenPairAndLaysTheRestFaceDown)
{
    const DiscardRow& row = GetParam();
    ScriptedDice random(row.dice);
    // Compares the whole choice at once, so a right pair with a wrong face-down order still fails.
    EXPECT_EQ(ComputerDiscard(row.hand, row.dealer, random), row.choice);
    EXPECT_EQ(random.drawsTaken(), random.drawsScripted());
}

INSTANTIATE_TEST_SUITE_P(
    CribThrowTest, CribThrowDiscardTest, ::testing::ValuesIn(kDiscards), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(CribThrowTest, FaceDownOrdersHoldEveryOrderOnce)
{
    // Four places have 4 x 3 x 2 x 1 = 24 orders, so 24 entries that are all permutations and all
    // different must hold each order exactly once.
    for (std::size_t a = 0; a < engine::kFaceDownOrders.size(); ++a) {
        // Sorts a copy, as the table entry itself is needed unsorted for the comparison below.
        std::array<int, 4> sorted = engine::kFaceDownOrders[a];
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 4> {1, 2, 3, 4})) << a;
        // Starting after a compares each pair of entries once and never an entry with itself.
        for (std::size_t b = a + 1; b < engine::kFaceDownOrders.size(); ++b) {
            EXPECT_NE(engine::kFaceDownOrders[a], engine::kFaceDownOrders[b]) << a << " " << b;
        }
    }
}

} // namespace
} // namespace corvandel::opponent
