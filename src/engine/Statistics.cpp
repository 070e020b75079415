// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Statistics.h"

#include <algorithm>

namespace corvandel::engine {
namespace {

// The shift moves elements 0 to 10 up by one and drops element 11, leaving element 0 free for the
// new value. A value must lie within 0 to 255 to survive the cast: 256 would be stored as 0.
void pushNewest(std::array<std::uint8_t, 12>& history, int value)
{
    std::shift_right(history.begin(), history.end(), 1);
    history[0] = static_cast<std::uint8_t>(value);
}

// A pair of totals past the limit starts again from this game alone.
void restartPastLimit(
    std::int32_t& computerTotal, std::int32_t& playerTotal, common::Side winner, int thisGame)
{
    if (computerTotal <= kMaximumTotal && playerTotal <= kMaximumTotal) {
        return;
    }
    // If the player's total goes from 99999 to 100001 through a game worth 2, the player restarts
    // at 2 and the computer at 0, even if the computer's total was within the limit.
    computerTotal = winner == common::Side::Computer ? thisGame : 0;
    playerTotal = winner == common::Side::Player ? thisGame : 0;
}

} // namespace

void recordFinishedGame(Statistics& statistics, const FinishedGame& game)
{
    if (game.Winner != common::Side::Player && game.Winner != common::Side::Computer) {
        return;
    }
    pushNewest(statistics.PlayerScoreHistory, game.PlayerScore);
    pushNewest(statistics.ComputerScoreHistory, game.ComputerScore);
    pushNewest(statistics.PlayerBestCountHistory, game.PlayerBestCount);
    pushNewest(statistics.ComputerBestCountHistory, game.ComputerBestCount);
    // Wins and skunks are checked as separate pairs, so the wins can restart while the skunk
    // totals carry on.
    restartPastLimit(
        statistics.ComputerGamesWon, statistics.PlayerGamesWon, game.Winner, game.gameWinsAdded);
    restartPastLimit(
        statistics.ComputerSkunks, statistics.PlayerSkunks, game.Winner, game.skunksAdded);
}

} // namespace corvandel::engine
