// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/HandSlot.h"

#include "engine/DeckTables.h"

#include <gtest/gtest.h>

namespace corvandel::engine {
namespace {

// Checks that fillHandSlot joins the card of a number with the words the tables hold at that
// moment, and that a filled slot keeps those words when the tables are rebuilt in the other
// language.
TEST(HandSlotTest, SlotTakesTheCardAndTheWordsOfTheLastShuffle)
{
    DeckTables tables;
    tables.rebuildForShuffle(true);
    const HandSlot queen = fillHandSlot(tables, common::CardNumber(25));
    EXPECT_EQ(queen.card.rank.number(), 12);
    EXPECT_EQ(queen.card.value.number(), 10);
    EXPECT_EQ(queen.card.suit, common::Suit::Diamonds);
    EXPECT_EQ(queen.rankName, "Dame");
    EXPECT_EQ(queen.suitName, "Carreaux");
}

TEST(HandSlotTest, DealtSlotKeepsItsWordsAfterALanguageChange)
{
    DeckTables tables;
    // Filled before any rebuild, so it takes the tables' starting words, which are English.
    const HandSlot seven = fillHandSlot(tables, common::CardNumber(46));
    tables.rebuildForShuffle(true);
    EXPECT_EQ(seven.rankName, "7");
    EXPECT_EQ(seven.suitName, "Hearts");
    // The same number now gives the French word, which proves that the tables did change.
    EXPECT_EQ(fillHandSlot(tables, common::CardNumber(46)).suitName, "Coeurs");
}

} // namespace
} // namespace corvandel::engine
