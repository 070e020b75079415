// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the play (pegging) for one deal: the running count, the cards laid since the count
// began, the GO and pair flags and who laid what. The game table keeps one and the play scoring
// and the computer's card choice read and write it.

#include "common/Side.h"

#include <array>

namespace corvandel::engine {

struct PlayState
{
    int PlayCount = 0; // 0..31
    std::array<int, 8>
        PlaySequence {}; // CardRank numbers since the count began; 0 beyond the length
    int PlaySequenceLength = 0; // 0..8
    common::Side LastPlayer = common::Side::None;
    int LastCardRank = 0; // the card being applied; 0 and 0 for a GO
    int LastCardValue = 0;
    int PlayerCardsPlayed = 0; // 0..4 this deal
    int ComputerCardsPlayed = 0;
    std::array<bool, 4> PlayerCardInHand {}; // by hand slot 1..4 (element slot - 1): still held
    std::array<bool, 4> ComputerCardInHand {};
    bool PlayerGo = false;
    bool ComputerGo = false;
    bool CountClosed = false; // both sides on GO or all eight cards laid: the count ends now
    bool PairPending = false;
    bool PairRoyalPending = false;
    int RunLength = 0; // 3..7 for the run made by the card being applied, else 0
    common::Side NextToPlay = common::Side::None;

    constexpr bool operator==(const PlayState&) const = default;
};

} // namespace corvandel::engine
