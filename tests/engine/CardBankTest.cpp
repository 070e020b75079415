// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CardBank.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvandel::engine {
namespace {

using common::CardNumber;
using common::Suit;

// Checks the table that turns a card number from 1 to 52 into its rank, suit and value. Chosen
// rows compare the raw entry and the finished card, then go back from rank and suit through
// cardOf. The last test walks all 52 numbers to show that no card is missing or doubled.
struct BankRow
{
    const char* name;
    int number;
    std::string_view rankText;
    std::string_view suitWord;
    int rank;
    int value;
    Suit suit;
};

void PrintTo(const BankRow& row, std::ostream* out)
{
    *out << row.name;
}

// Suits run in blocks of thirteen: Spades, Diamonds, Clubs, Hearts. The Jack of Diamonds is 13 +
// 11 = 24, and the Ten of Hearts 39 + 10 = 49. Value follows rank up to 10 and stays at 10 for the
// court cards.
constexpr BankRow kBank[] = {
    {"AceOfSpades", 1, "1", "Spades", 1, 1, Suit::Spades},
    {"KingOfSpades", 13, "13", "Spades", 13, 10, Suit::Spades},
    {"AceOfDiamonds", 14, "1", "Diamonds", 1, 1, Suit::Diamonds},
    {"JackOfDiamonds", 24, "11", "Diamonds", 11, 10, Suit::Diamonds},
    {"AceOfClubs", 27, "1", "Clubs", 1, 1, Suit::Clubs},
    {"FiveOfClubs", 31, "5", "Clubs", 5, 5, Suit::Clubs},
    {"KingOfClubs", 39, "13", "Clubs", 13, 10, Suit::Clubs},
    {"AceOfHearts", 40, "1", "Hearts", 1, 1, Suit::Hearts},
    {"TenOfHearts", 49, "10", "Hearts", 10, 10, Suit::Hearts},
    {"KingOfHearts", 52, "13", "Hearts", 13, 10, Suit::Hearts},
};

class CardBankEntriesTest : public ::testing::TestWithParam<BankRow>
{ };

TEST_P(CardBankEntriesTest, NumberGivesItsRankTextSuitAndCard)
{
    const BankRow& row = GetParam();
    const CardNumber number(row.number);
    EXPECT_EQ(cardBankEntry(number).rankText, row.rankText);
    EXPECT_EQ(cardBankEntry(number).suitWord, row.suitWord);
    const common::Card card = cardFromBank(number);
    EXPECT_EQ(card.number, number);
    EXPECT_EQ(card.rank.number(), row.rank);
    EXPECT_EQ(card.value.number(), row.value);
    EXPECT_EQ(card.suit, row.suit);
    // The way back: rank and suit alone must lead to an equal card.
    EXPECT_EQ(cardOf(common::CardRank(row.rank), row.suit), card);
}

INSTANTIATE_TEST_SUITE_P(
    CardBankTest, CardBankEntriesTest, ::testing::ValuesIn(kBank), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(CardBankTest, EveryRankAndSuitOccursOnce)
{
    // Ranks index their column directly, so column 0 stays unused. The suit's enum value is the
    // row, which requires the four suits to be numbered 0 to 3.
    int seen[4][14] = {};
    for (int n = 1; n <= 52; ++n) {
        const common::Card card = cardFromBank(CardNumber(n));
        ++seen[static_cast<int>(card.suit)][card.rank.number()];
    }
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            // 52 cards fall into 52 cells, so a doubled card also leaves another cell at 0. The
            // message names the suit and rank of the cell that failed.
            EXPECT_EQ(seen[suit][rank], 1) << suit << " " << rank;
        }
    }
}

} // namespace
} // namespace corvandel::engine
