// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game table asks of the computer opponent: its two throws into the crib and its card in
// the play. The opponent room implements it; the App wires it to the table.

#include "common/Card.h"
#include "common/Side.h"
#include "engine/PlayState.h"

#include <array>
#include <span>

namespace corvandel::engine {

// The computer's throw: hand slots are 1..6 of the sorted six-card hand.
struct ThrowChoice
{
    int combination = 0; // 1..15, the kept combination "PC1234" .. "PC3456"
    std::array<int, 2> thrownSlots {}; // lower slot (to crib slot 3), higher slot (to crib slot 4)
    std::array<int, 4> keptSlots {}; // in slot order: they become hand slots 1..4
    std::array<int, 4> faceDownOrder {}; // the new hand slots 1..4 shown face down at the four
                                         // places from left to right

    constexpr bool operator==(const ThrowChoice&) const = default;
};

// What the computer's card choice reads, by the names of the play state.
struct ComputerPlayInput
{
    std::array<common::CardRank, 4> ComputerRanks; // kept cards, ascending by rank
    std::array<common::CardValue, 4> ComputerValues;
    // PlayCount, PlaySequence(Length), LastPlayer, PlayerGo, PairPending, PairRoyalPending,
    // ComputerCardInHand, ComputerCardsPlayed and PlayerCardsPlayed are read; for the computer's
    // first card of the deal the caller has already set ComputerCardsPlayed to 0 and every slot of
    // ComputerCardInHand to held.
    PlayState play;
    common::Side Dealer = common::Side::None;
    int PlayerScore = 0;
    int ComputerScore = 0;
    bool SpeedGame = false; // a game of 61
    int ComputerHandValue =
        0; // the computer's hand with the start card, counted when it was turned
};

class ComputerOpponent
{
public:
    virtual ~ComputerOpponent() = default;

    // The two cards to throw from the six (sorted by rank) into the crib owned by Dealer.
    virtual ThrowChoice ComputerDiscard(
        std::span<const common::Card, 6> hand, common::Side Dealer) = 0;
    // The hand slot 1..4 of the card to lay, or 0 when no card fits (the caller then applies
    // ComputerMustGo).
    virtual int ComputerPlayCard(const ComputerPlayInput& input) = 0;
};

} // namespace corvandel::engine
