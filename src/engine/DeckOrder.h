// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shuffled deck: 52 card numbers, always a permutation of 1..52, and the fixed roles of its
// positions in the deal and the start-card cut.

#include "common/Card.h"

#include <array>
#include <optional>
#include <span>

namespace corvandel::common {
class RandomSource;
}

namespace corvandel::engine {

// Position p (1..52) is element p - 1.
using DeckOrder = std::array<common::CardNumber, 52>;

// A fresh order in which every card is equally likely at every place; it always finishes, whatever
// the source gives.
DeckOrder drawDeckOrder(common::RandomSource& random);

// A received order (52 numbers from the peer) when it is a permutation of 1..52; none otherwise.
std::optional<DeckOrder> deckOrderFrom(std::span<const int> numbers);

// Deal: the non-dealer's hand slot k (1..6) takes position 2k - 1, the dealer's position 2k.
constexpr int nonDealerDealPosition(int slot)
{
    return 2 * slot - 1;
}
constexpr int dealerDealPosition(int slot)
{
    return 2 * slot;
}
// A start-card cut at spot s (1..40) turns position s + 12.
constexpr int startCardPosition(int spot)
{
    return spot + 12;
}

constexpr common::CardNumber cardAtPosition(const DeckOrder& order, int position)
{
    return order[static_cast<std::size_t>(position - 1)];
}

} // namespace corvandel::engine
