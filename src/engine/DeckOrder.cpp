// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DeckOrder.h"

#include "common/RandomSource.h"

#include <utility>
#include <vector>

namespace corvandel::engine {

DeckOrder drawDeckOrder(common::RandomSource& random)
{
    // Drawing 1..52 again until an unplaced card comes up picks each unplaced card with equal
    // chance; picking among the unplaced cards directly gives the same order of chances and cannot
    // loop when the source repeats itself.
    std::vector<int> unplaced;
    unplaced.reserve(52);
    for (int n = 1; n <= 52; ++n) {
        unplaced.push_back(n);
    }
    std::array<int, 52> drawn {};
    for (std::size_t position = 0; position < drawn.size(); ++position) {
        const int face = common::die(random, static_cast<int>(unplaced.size()));
        const auto pick = unplaced.begin() + (face - 1);
        drawn[position] = *pick;
        unplaced.erase(pick);
    }
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return DeckOrder {common::CardNumber(drawn[I])...};
    }
    (std::make_index_sequence<52> {});
}

std::optional<DeckOrder> deckOrderFrom(std::span<const int> numbers)
{
    if (numbers.size() != 52) {
        return std::nullopt;
    }
    std::array<bool, 52> seen {};
    for (const int number : numbers) {
        if (!common::CardNumber::isValid(number) || seen[static_cast<std::size_t>(number - 1)]) {
            return std::nullopt;
        }
        seen[static_cast<std::size_t>(number - 1)] = true;
    }
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return DeckOrder {common::CardNumber(numbers[I])...};
    }
    (std::make_index_sequence<52> {});
}

} // namespace corvandel::engine
