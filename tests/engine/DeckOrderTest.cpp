// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DeckOrder.h"

#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace corvandel::engine {
namespace {

// Checks how a deck order is drawn, read and accepted from outside. Draws are fed by a seeded
// source or by one that repeats a single value, and each result must hold every card from 1 to 52
// once. The remaining tests fix which positions go to the two hands and to the start card, and
// which lists of numbers deckOrderFrom turns down.
bool isPermutation(const DeckOrder& order)
{
    // Indexed by the card number itself, so there are 53 counters and the one at 0 is not looked
    // at.
    std::array<int, 53> seen {};
    for (const common::CardNumber number : order) {
        ++seen[static_cast<std::size_t>(number.number())];
    }
    for (int n = 1; n <= 52; ++n) {
        // A count of 0 is a missing card and a count above 1 a repeated one; either spoils the
        // order.
        if (seen[static_cast<std::size_t>(n)] != 1) {
            return false;
        }
    }
    return true;
}

class RepeatingRandom final : public common::RandomSource
{
public:
    explicit RepeatingRandom(double value)
        : m_value(value)
    { }
    double u() override { return m_value; }

private:
    double m_value;
};

TEST(DeckOrderTest, EveryDrawIsAPermutation)
{
    testing::SeededDice random(20240611);
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_TRUE(isPermutation(drawDeckOrder(random))) << "draw " << draw;
    }
}

// A draw that tried again whenever a card repeated would never end with this source. The lowest
// value must give the cards in order, and the highest the reverse: position 1 holds 52 and
// position 52 holds 1.
TEST(DeckOrderTest, SourceThatRepeatsItselfStillGivesWholeDeck)
{
    RepeatingRandom lowest(0.0);
    const DeckOrder inOrder = drawDeckOrder(lowest);
    for (int position = 1; position <= 52; ++position) {
        EXPECT_EQ(cardAtPosition(inOrder, position).number(), position);
    }
    RepeatingRandom highest(0.999999);
    const DeckOrder reversed = drawDeckOrder(highest);
    for (int position = 1; position <= 52; ++position) {
        EXPECT_EQ(cardAtPosition(reversed, position).number(), 53 - position);
    }
}

TEST(DeckOrderTest, EachCardComesFirstAboutEquallyOften)
{
    testing::SeededDice random(7);
    std::array<int, 53> first {};
    constexpr int kDraws = 52000;
    for (int draw = 0; draw < kDraws; ++draw) {
        ++first[static_cast<std::size_t>(cardAtPosition(drawDeckOrder(random), 1).number())];
    }
    // 1000 expected for each card; a standard deviation is about 31.
    for (int n = 1; n <= 52; ++n) {
        // The allowed 160 is about five standard deviations, and the seed is fixed, so chance
        // alone should not make this fail.
        EXPECT_NEAR(first[static_cast<std::size_t>(n)], 1000, 160) << "card " << n;
    }
}

struct PositionRow
{
    const char* name;
    int slot;
    int nonDealer;
    int dealer;
};

// GoogleTest finds this by the type's namespace and prints the row's name instead of its raw
// bytes.
void PrintTo(const PositionRow& row, std::ostream* out)
{
    *out << row.name;
}

// The non-dealer's position is 2 * slot - 1 and the dealer's 2 * slot, so slot 3 gives 5 and 6.
constexpr PositionRow kDealPositions[] = {
    {"FirstSlot", 1, 1, 2},
    {"ThirdSlot", 3, 5, 6},
    {"SixthSlot", 6, 11, 12},
};

class DeckOrderDealTest : public ::testing::TestWithParam<PositionRow>
{ };

TEST_P(DeckOrderDealTest, HandsTakeAlternatePositionsNonDealerFirst)
{
    const PositionRow& row = GetParam();
    EXPECT_EQ(nonDealerDealPosition(row.slot), row.nonDealer);
    EXPECT_EQ(dealerDealPosition(row.slot), row.dealer);
}

INSTANTIATE_TEST_SUITE_P(
    DeckOrderTest, DeckOrderDealTest, ::testing::ValuesIn(kDealPositions), [](const auto& info) {
        return std::string(info.param.name);
    });

// The two hands use up positions 1 to 12, so choice 1 lands on 13 and choice 40 on 52, the last
// card.
TEST(DeckOrderTest, StartCardCutTakesPositionsThirteenToFiftyTwo)
{
    EXPECT_EQ(startCardPosition(1), 13);
    EXPECT_EQ(startCardPosition(40), 52);
}

TEST(DeckOrderTest, ReceivedOrderMustBeAPermutation)
{
    std::vector<int> numbers;
    for (int n = 52; n >= 1; --n) {
        numbers.push_back(n);
    }
    const auto received = deckOrderFrom(numbers);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(cardAtPosition(*received, 1).number(), 52);
    EXPECT_EQ(cardAtPosition(*received, 52).number(), 1);

    std::vector<int> twice = numbers;
    // The list runs down from 52, so this puts 41 in twice and loses 42 while the length stays 52.
    twice[10] = twice[11];
    EXPECT_FALSE(deckOrderFrom(twice).has_value());
    std::vector<int> outside = numbers;
    outside[0] = 53;
    EXPECT_FALSE(deckOrderFrom(outside).has_value());
    std::vector<int> zero = numbers;
    zero[5] = 0;
    EXPECT_FALSE(deckOrderFrom(zero).has_value());
    // The numbers here are all different and in range; the list is refused because it holds only
    // 51 of them.
    EXPECT_FALSE(deckOrderFrom(std::vector<int>(numbers.begin(), numbers.end() - 1)).has_value());
}

} // namespace
} // namespace corvandel::engine
