// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/ScriptableOpponent.h"

namespace corvandel::testing {

// Answers from a script while one is queued and asks the real rules otherwise. Throws and ranks
// wait in separate queues, and each scripted answer uses up one entry, so a test can dictate one
// decision and leave the next to the rules.
engine::ThrowChoice ScriptableOpponent::ComputerDiscard(
    std::span<const common::Card, 6> hand, common::Side Dealer)
{
    if (m_throws.empty()) {
        return m_rules.ComputerDiscard(hand, Dealer);
    }
    const auto [first, second] = m_throws.front();
    m_throws.pop_front();
    engine::ThrowChoice choice;
    std::size_t thrown = 0;
    std::size_t kept = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        const int number = hand[static_cast<std::size_t>(slot - 1)].number.number();
        // With the scripted cards in slots 2 and 6, thrownSlots becomes 2, 6 and keptSlots 1, 3,
        // 4, 5.
        if ((number == first || number == second) && thrown < 2) {
            choice.thrownSlots[thrown++] = slot;
        } else if (kept < 4) {
            choice.keptSlots[kept++] = slot;
        }
    }
    choice.faceDownOrder = {1, 2, 3, 4};
    return choice;
}

int ScriptableOpponent::ComputerPlayCard(const engine::ComputerPlayInput& input)
{
    ++cardsChosen;
    if (m_ranks.empty()) {
        return m_rules.ComputerPlayCard(input);
    }
    const int rank = m_ranks.front();
    m_ranks.pop_front();
    for (int slot = 1; slot <= 4; ++slot) {
        const bool held = input.play.ComputerCardInHand[static_cast<std::size_t>(slot - 1)];
        if (held && input.ComputerRanks[static_cast<std::size_t>(slot - 1)].number() == rank) {
            return slot;
        }
    }
    // A scripted rank that is not held is still used up.
    return 0;
}

} // namespace corvandel::testing
