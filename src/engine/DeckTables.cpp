// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DeckTables.h"

#include "engine/CardBank.h"

namespace corvandel::engine {
namespace {

// Keeps three parallel tables in which card n sits at element n - 1, fills them from the card bank
// in the language asked for and reads them back by card number. The constructor runs the full
// shuffle rebuild in English, so every lookup has an entry before the first cut or shuffle.
std::size_t indexOf(common::CardNumber number)
{
    return static_cast<std::size_t>(number.number() - 1);
}

} // namespace

DeckTables::DeckTables()
{
    rebuildForShuffle(false);
}

common::CardValue DeckTables::DeckValue(common::CardNumber number) const
{
    return common::CardValue(m_values[indexOf(number)]);
}

const std::string& DeckTables::DeckRankName(common::CardNumber number) const
{
    return m_rankNames[indexOf(number)];
}

const std::string& DeckTables::DeckSuitName(common::CardNumber number) const
{
    return m_suitNames[indexOf(number)];
}

void DeckTables::rebuildForCut(bool french)
{
    for (int n = 1; n <= 52; ++n) {
        const common::Card card = cardFromBank(common::CardNumber(n));
        m_values[indexOf(card.number)] = card.value.number();
        m_rankNames[indexOf(card.number)] = std::string(common::rankName(card.rank, french));
    }
}

void DeckTables::rebuildForShuffle(bool french)
{
    // Values and rank words come from the cut's rebuild, so the loop below adds just the suit
    // words.
    rebuildForCut(french);
    for (int n = 1; n <= 52; ++n) {
        const common::Card card = cardFromBank(common::CardNumber(n));
        m_suitNames[indexOf(card.number)] = std::string(common::suitWord(card.suit, french));
    }
}

} // namespace corvandel::engine
