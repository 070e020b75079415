// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/DealRecorder.h"

#include "engine/EngineState.h"

#include <algorithm>

namespace corvandel::testing {
namespace {

using engine::GamePhase;

// Turns the engine's table state into views that two tables can compare. look() is called
// repeatedly and acts on phase changes: it remembers the last phase, so staying in one phase adds
// no second view. The two hand helpers read card slots from 1 upwards and sort the result, so the
// slot order at a table does not matter. mirrored() then swaps the sides of one view so that plain
// equality can compare it with the other table's.
Hand playerHand(const engine::EngineState& s, int size)
{
    Hand hand;
    for (int slot = 1; slot <= size; ++slot) {
        hand.emplace_back(s.PlayerRanks[slot], s.PlayerSuits[slot]);
    }
    std::sort(hand.begin(), hand.end());
    return hand;
}

Hand computerHand(const engine::EngineState& s, int size)
{
    Hand hand;
    for (int slot = 1; slot <= size; ++slot) {
        hand.emplace_back(s.ComputerRanks[slot], s.ComputerSuits[slot]);
    }
    std::sort(hand.begin(), hand.end());
    return hand;
}

} // namespace

DealView mirrored(const DealView& view)
{
    // The copy keeps the crib and start card, which belong to neither side; scores of 12 and 7
    // become 7 and 12.
    DealView other = view;
    std::swap(other.playerCards, other.computerCards);
    std::swap(other.playerScore, other.computerScore);
    other.dealer = common::otherSide(view.dealer);
    return other;
}

void DealRecorder::look(const engine::EngineState& s)
{
    const bool throwing = s.GamePhase == GamePhase::Discard2Cards && s.HandsDealt;
    if (throwing && m_lastPhase != GamePhase::Discard2Cards) {
        views.push_back({playerHand(s, 6),
            computerHand(s, 6),
            {},
            {},
            s.PlayerScore,
            s.ComputerScore,
            s.Dealer});
    }
    if (s.GamePhase == GamePhase::PlayACard && m_lastPhase != GamePhase::PlayACard) {
        Hand crib;
        for (int slot = 1; slot <= 4; ++slot) {
            crib.emplace_back(s.CribRanks[slot], s.CribSuits[slot]);
        }
        std::sort(crib.begin(), crib.end());
        views.push_back({playerHand(s, 4),
            computerHand(s, 4),
            crib,
            {s.StartCardRank, s.StartCardSuit},
            0,
            0,
            s.Dealer});
    }
    m_lastPhase = throwing ? GamePhase::Discard2Cards : s.GamePhase;
}

} // namespace corvandel::testing
