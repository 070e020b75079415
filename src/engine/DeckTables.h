// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deck tables: each card's counting value, rank word and suit word in the language current
// when they were last built. The cut for deal rebuilds values and rank words, the shuffle all
// three, so a change of language reaches the card words at the next cut or shuffle.

#include "common/Card.h"

#include <array>
#include <string>

namespace corvandel::engine {

class DeckTables
{
public:
    // English tables, as a shuffle in English would build them.
    DeckTables();

    common::CardValue DeckValue(common::CardNumber number) const;
    const std::string& DeckRankName(common::CardNumber number) const;
    const std::string& DeckSuitName(common::CardNumber number) const;

    // What the cut for deal rebuilds: values and rank words; suit words stay as they were.
    void rebuildForCut(bool french);
    // What the shuffle rebuilds: all three tables.
    void rebuildForShuffle(bool french);

private:
    std::array<int, 52> m_values {};
    std::array<std::string, 52> m_rankNames;
    std::array<std::string, 52> m_suitNames;
};

} // namespace corvandel::engine
