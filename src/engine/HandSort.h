// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exchange sort the game uses for hands and the crib. Equal ranks are exchanged too, so among
// cards of one rank the final order is the one these exact steps leave, not the deal order.

#include "common/Card.h"

#include <span>
#include <utility>

namespace corvandel::engine {

// Sorts positions 0..count-1 of the caller's storage ascending by rank: for each i, every later j
// whose rank is not greater is exchanged with i. swapSlots(i, j) must exchange everything the two
// positions hold (rank, value, suit, rank word, picture), so parallel arrays stay together.
template <typename RankAt, typename SwapSlots>
constexpr void exchangeSortByRank(int count, RankAt rankAt, SwapSlots swapSlots)
{
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (rankAt(i) >= rankAt(j)) {
                swapSlots(i, j);
            }
        }
    }
}

constexpr void sortByRank(std::span<common::Card> cards)
{
    exchangeSortByRank(
        static_cast<int>(cards.size()),
        [&](int slot) { return cards[static_cast<std::size_t>(slot)].rank; },
        [&](int first, int second) {
            std::swap(
                cards[static_cast<std::size_t>(first)], cards[static_cast<std::size_t>(second)]);
        });
}

} // namespace corvandel::engine
