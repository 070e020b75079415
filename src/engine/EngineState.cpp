// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EngineState.h"

#include <utility>

namespace corvandel::engine {
namespace {

// Expands the indices 0..51 and adds one to each, so element 0 holds card 1 and element 51 card
// 52.
template <std::size_t... Index> DeckOrder orderedDeckOf(std::index_sequence<Index...>)
{
    return DeckOrder {common::CardNumber(static_cast<int>(Index) + 1)...};
}

} // namespace

DeckOrder orderedDeck()
{
    return orderedDeckOf(std::make_index_sequence<52> {});
}

} // namespace corvandel::engine
