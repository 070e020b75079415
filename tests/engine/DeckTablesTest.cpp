// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DeckTables.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvandel::engine {
namespace {

using common::CardNumber;

// Looks up the value, rank word and suit word of sample cards in DeckTables, first as built and
// then after a rebuild. The two rebuilds differ: the shuffle's changes rank and suit words to the
// asked language, the cut's only the rank words.
struct TableRow
{
    const char* name;
    int number;
    int value;
    const char* englishRank;
    const char* englishSuit;
    const char* frenchRank;
    const char* frenchSuit;
};

void PrintTo(const TableRow& row, std::ostream* out)
{
    *out << row.name;
}

// The rows show how cards are numbered: thirteen to a suit, in the order Spades, Diamonds, Clubs,
// Hearts. Number 20 is 13 + 7, the seven of Diamonds, and 38 is 26 + 12, the Queen of Clubs.
constexpr TableRow kTables[] = {
    {"AceOfSpades", 1, 1, "Ace", "Spades", "As", "Piques"},
    {"SevenOfDiamonds", 20, 7, "7", "Diamonds", "7", "Carreaux"},
    {"QueenOfClubs", 38, 10, "Queen", "Clubs", "Dame", "Trefles"},
    {"JackOfHearts", 50, 10, "Jack", "Hearts", "Valet", "Coeurs"},
    {"KingOfHearts", 52, 10, "King", "Hearts", "Roi", "Coeurs"},
};

class DeckTablesWordsTest : public ::testing::TestWithParam<TableRow>
{ };

TEST_P(DeckTablesWordsTest, ShuffleBuildsAllThreeTablesInTheLanguage)
{
    const TableRow& row = GetParam();
    DeckTables tables;
    const CardNumber number(row.number);
    EXPECT_EQ(tables.DeckValue(number).number(), row.value);
    EXPECT_EQ(tables.DeckRankName(number), row.englishRank);
    EXPECT_EQ(tables.DeckSuitName(number), row.englishSuit);

    // Passing true asks for French. The values must not change with the language.
    tables.rebuildForShuffle(true);
    EXPECT_EQ(tables.DeckValue(number).number(), row.value);
    EXPECT_EQ(tables.DeckRankName(number), row.frenchRank);
    EXPECT_EQ(tables.DeckSuitName(number), row.frenchSuit);
}

TEST_P(DeckTablesWordsTest, CutRebuildsRankWordsButKeepsSuitWords)
{
    const TableRow& row = GetParam();
    DeckTables tables;
    tables.rebuildForCut(true);
    const CardNumber number(row.number);
    EXPECT_EQ(tables.DeckRankName(number), row.frenchRank);
    // After a cut in French the two words of a card are in different languages until a shuffle
    // rebuilds the suits.
    EXPECT_EQ(tables.DeckSuitName(number), row.englishSuit);
}

INSTANTIATE_TEST_SUITE_P(
    DeckTablesTest, DeckTablesWordsTest, ::testing::ValuesIn(kTables), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::engine
