// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One slot of a hand, the crib or the start card: the card with the words it was dealt with, which
// it keeps until the next shuffle even when the language changes.

#include "common/Card.h"

#include <string>

namespace corvandel::engine {

class DeckTables;

struct HandSlot
{
    common::Card card;
    std::string rankName; // the deck table's rank word
    std::string suitName; // the deck table's suit word

    bool operator==(const HandSlot&) const = default;
};

// Fills a slot from a card of the deck order: rank and suit from the card's faces, value and words
// from the deck tables as the last shuffle built them.
HandSlot fillHandSlot(const DeckTables& tables, common::CardNumber number);

} // namespace corvandel::engine
