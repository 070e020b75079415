// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer opponent of the rules core, whose choices a test may dictate: the two cards it
// throws and the ranks it lays, in order. Without a script it decides by its own rules.

#include "engine/ComputerOpponent.h"
#include "opponent/ComputerPlayer.h"

#include <deque>
#include <utility>

namespace corvandel::testing {

class ScriptableOpponent final : public engine::ComputerOpponent
{
public:
    explicit ScriptableOpponent(common::RandomSource& random)
        : m_rules(random)
    { }

    engine::ThrowChoice ComputerDiscard(
        std::span<const common::Card, 6> hand, common::Side Dealer) override;
    int ComputerPlayCard(const engine::ComputerPlayInput& input) override;

    // The next throw: the two cards of these card numbers.
    void throwCards(int first, int second) { m_throws.emplace_back(first, second); }
    // The next card laid: the held card of this rank, or 0 for none.
    void layRank(int rank) { m_ranks.push_back(rank); }

    int cardsChosen = 0;

private:
    opponent::ComputerPlayer m_rules;
    std::deque<std::pair<int, int>> m_throws;
    std::deque<int> m_ranks;
};

} // namespace corvandel::testing
