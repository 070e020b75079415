// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A play position written as a table row, and the choice input it makes: the count is the sum of
// the sequence's values, as it always is within one count.

#include "engine/ComputerOpponent.h"
#include "support/ScriptedDice.h"

#include <array>

namespace corvandel::opponent {

// Lets a test row name just the parts of a play position that matter and turns it into the full
// input for the computer's choice of card. Fields left out keep defaults that describe the start
// of a hand, with four cards held and nothing played. Rows use designated initialisers, which must
// follow the declaration order, so moving a field here can stop them compiling.
struct PlayPosition
{
    std::array<int, 4> ranks {};
    std::array<bool, 4> held {true, true, true, true};
    int computerPlayed = 0;
    int playerPlayed = 0;
    std::array<int, 8> sequence {};
    int sequenceLength = 0;
    common::Side lastPlayer = common::Side::Player;
    bool pairPending = false;
    common::Side dealer = common::Side::Computer;
    int playerScore = 0;
    int computerScore = 0;
    bool speedGame = false;
    int handValue = 0;
};

inline engine::ComputerPlayInput inputOf(const PlayPosition& position)
{
    const auto rank = [&](std::size_t slot) { return common::CardRank(position.ranks[slot]); };
    engine::ComputerPlayInput input {
        {rank(0), rank(1), rank(2), rank(3)},
        {common::valueOfRank(rank(0)),
            common::valueOfRank(rank(1)),
            common::valueOfRank(rank(2)),
            common::valueOfRank(rank(3))},
        {},
    };
    // The braces above fill ranks and values by position, while the rest is set by name through
    // this reference into the same input.
    engine::PlayState& play = input.play;
    play.PlaySequence = position.sequence;
    play.PlaySequenceLength = position.sequenceLength;
    for (int cell = 0; cell < position.sequenceLength; ++cell) {
        const int cellRank = position.sequence[static_cast<std::size_t>(cell)];
        // Jack, queen and king count ten. The sequence 9, 10, 11 therefore gives 9 + 10 + 10 = 29.
        play.PlayCount += cellRank > 10 ? 10 : cellRank;
    }
    play.LastPlayer = position.lastPlayer;
    // Held flags and cards played are copied separately and neither is worked out from the other,
    // so a row that needs a laid card must clear its flag itself.
    play.ComputerCardInHand = position.held;
    play.ComputerCardsPlayed = position.computerPlayed;
    play.PlayerCardsPlayed = position.playerPlayed;
    play.PairPending = position.pairPending;
    input.Dealer = position.dealer;
    input.PlayerScore = position.playerScore;
    input.ComputerScore = position.computerScore;
    input.SpeedGame = position.speedGame;
    input.ComputerHandValue = position.handValue;
    return input;
}

} // namespace corvandel::opponent
