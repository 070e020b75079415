// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Card.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace corvandel::common {
namespace {

// Pins down the words, values and limits of the card types. Rank words are checked from rank to
// text, while suit words are also read back from text to suit. Both run from tables with one test
// per row, and the plain tests cover rejected words, card values and the checked factories.
struct WordRow
{
    const char* name;
    int rank;
    std::string_view english;
    std::string_view french;
};

void PrintTo(const WordRow& row, std::ostream* out)
{
    *out << row.name;
}

// Number ranks read as digits in both languages, while the ace and the court cards have a word in
// each.
constexpr WordRow kRankWords[] = {
    {"Ace", 1, "Ace", "As"},
    {"Seven", 7, "7", "7"},
    {"Ten", 10, "10", "10"},
    {"Jack", 11, "Jack", "Valet"},
    {"Queen", 12, "Queen", "Dame"},
    {"King", 13, "King", "Roi"},
};

class CardRankWordsTest : public ::testing::TestWithParam<WordRow>
{ };

TEST_P(CardRankWordsTest, NamesRankInBothLanguages)
{
    const WordRow& row = GetParam();
    // The flag picks the language: false gives English, true gives French.
    EXPECT_EQ(rankName(CardRank(row.rank), false), row.english);
    EXPECT_EQ(rankName(CardRank(row.rank), true), row.french);
}

INSTANTIATE_TEST_SUITE_P(
    CardTest, CardRankWordsTest, ::testing::ValuesIn(kRankWords), [](const auto& info) {
        return std::string(info.param.name);
    });

struct SuitRow
{
    const char* name;
    Suit suit;
    std::string_view english;
    std::string_view french;
};

void PrintTo(const SuitRow& row, std::ostream* out)
{
    *out << row.name;
}

// The French words are plain ASCII, Trefles and Coeurs, and reading a word back depends on this
// exact spelling.
constexpr SuitRow kSuitWords[] = {
    {"Spades", Suit::Spades, "Spades", "Piques"},
    {"Diamonds", Suit::Diamonds, "Diamonds", "Carreaux"},
    {"Clubs", Suit::Clubs, "Clubs", "Trefles"},
    {"Hearts", Suit::Hearts, "Hearts", "Coeurs"},
};

class CardSuitWordsTest : public ::testing::TestWithParam<SuitRow>
{ };

TEST_P(CardSuitWordsTest, WordsOfEitherLanguageReadBackAsTheSuit)
{
    const SuitRow& row = GetParam();
    EXPECT_EQ(suitWord(row.suit, false), row.english);
    EXPECT_EQ(suitWord(row.suit, true), row.french);
    // suitFromWord is given no language, so the words of both must lead to the same suit. An empty
    // result compares unequal to a suit and fails the check.
    EXPECT_EQ(suitFromWord(row.english), row.suit);
    EXPECT_EQ(suitFromWord(row.french), row.suit);
}

INSTANTIATE_TEST_SUITE_P(
    CardTest, CardSuitWordsTest, ::testing::ValuesIn(kSuitWords), [](const auto& info) {
        return std::string(info.param.name);
    });

// Matching does not fold accents or case: Trèfles is refused although Trefles is accepted, and
// spades although Spades is. An empty word gives no suit.
TEST(CardTest, SuitWordsAreExactAndUnaccented)
{
    EXPECT_FALSE(suitFromWord("Trèfles").has_value());
    EXPECT_FALSE(suitFromWord("spades").has_value());
    EXPECT_FALSE(suitFromWord("").has_value());
}

// Rank 9 still counts 9, while 10, 11, 12 and 13 all count 10.
TEST(CardTest, ValueIsRankCappedAtTen)
{
    EXPECT_EQ(valueOfRank(CardRank(1)), CardValue(1));
    EXPECT_EQ(valueOfRank(CardRank(9)), CardValue(9));
    for (const int rank : {10, 11, 12, 13}) {
        EXPECT_EQ(valueOfRank(CardRank(rank)), CardValue(10)) << rank;
    }
}

// Probes both sides of the limits: card number 52 is accepted but 0 and 53 are not, ranks 0 and 14
// are refused, and value 10 is accepted but 11 is not.
TEST(CardTest, CheckedFactoriesRefuseOutOfRange)
{
    EXPECT_FALSE(CardNumber::from(0).has_value());
    EXPECT_FALSE(CardNumber::from(53).has_value());
    EXPECT_EQ(CardNumber::from(52)->number(), 52);
    EXPECT_FALSE(CardRank::from(14).has_value());
    EXPECT_FALSE(CardRank::from(0).has_value());
    EXPECT_FALSE(CardValue::from(11).has_value());
    EXPECT_EQ(CardValue::from(10)->number(), 10);
}

} // namespace
} // namespace corvandel::common
