// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lasting statistics: win and skunk totals, and the final scores and best hand counts of the
// last twelve won games; with the update that records a finished game.

#include "common/Side.h"

#include <array>
#include <cstdint>

namespace corvandel::engine {

inline constexpr std::int32_t kMaximumTotal = 99999;

struct Statistics
{
    std::int32_t ComputerGamesWon = 0; // skunk-weighted wins of the computer side
    std::int32_t PlayerGamesWon = 0;
    std::int32_t ComputerSkunks = 0;
    std::int32_t PlayerSkunks = 0;
    // Element 0 is the newest game (index 1 of the record), element 11 the oldest; 0 = no game.
    std::array<std::uint8_t, 12> PlayerScoreHistory {};
    std::array<std::uint8_t, 12> ComputerScoreHistory {};
    std::array<std::uint8_t, 12> PlayerBestCountHistory {};
    std::array<std::uint8_t, 12> ComputerBestCountHistory {};

    constexpr bool operator==(const Statistics&) const = default;
};

// A game that was won, as the end of the game records it. The win and skunk increments have
// already been added to the totals by the caller; they are given again so that a restart of the
// totals past 99999 keeps them.
struct FinishedGame
{
    common::Side Winner = common::Side::None;
    int PlayerScore = 0;
    int ComputerScore = 0;
    int PlayerBestCount = 0;
    int ComputerBestCount = 0;
    int gameWinsAdded = 0; // 1, 2 or 3
    int skunksAdded = 0; // 0, 1 or 2
};

// Pushes the game into the four histories (the oldest falls out, element 0 takes this game) and
// restarts a pair of totals that went past 99999: the winner's total becomes this game's own
// increment and the other side's 0. Does nothing unless the Winner is "Player" or "Computer".
void recordFinishedGame(Statistics& statistics, const FinishedGame& game);

} // namespace corvandel::engine
