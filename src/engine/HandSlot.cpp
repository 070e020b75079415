// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/HandSlot.h"

#include "engine/CardBank.h"
#include "engine/DeckTables.h"

namespace corvandel::engine {

// Looks the card up by its number, then replaces its value with the deck table's, so value and
// words share one source.
HandSlot fillHandSlot(const DeckTables& tables, common::CardNumber number)
{
    common::Card card = cardFromBank(number);
    card.value = tables.DeckValue(number);
    return {card, tables.DeckRankName(number), tables.DeckSuitName(number)};
}

} // namespace corvandel::engine
