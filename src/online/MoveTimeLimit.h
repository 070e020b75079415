// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The move time limit of an online game: while the player owes a move, `Timer2PyrLimit` counts
// the seconds down on the game window, and at the time-out `ForceTimedOutMove` makes the move
// in the player's place through the same entry a click takes.

#include <array>
#include <string>
#include <vector>

namespace corvandel::engine {
struct EngineState;
}

namespace corvandel::online {

struct OnlineContext;

class MoveTimeLimit
{
public:
    explicit MoveTimeLimit(OnlineContext& context);
    MoveTimeLimit(const MoveTimeLimit&) = delete;
    MoveTimeLimit& operator=(const MoveTimeLimit&) = delete;

    void UpdateMoveCountdown();
    void onTimer2PyrLimit();
    void ForceTimedOutMove();

    // Forced throws: two hand positions 1..6 from two dice, the second moved on (6 to 1) when
    // both fall alike.
    static std::array<int, 2> forcedThrows(int firstDie, int secondDie);
    // The slots 1..4 of the cards still in the player's hand that keep the count at 31 or less.
    static std::vector<int> cardsThatFit(const engine::EngineState& table);

private:
    // `MoveTimeLimit`, 30 when it is 0.
    int limit() const;
    void stopCountdown();
    void setTargetTips(const std::string& tip);
    // Runs the move the player owes; false when it did nothing.
    bool makeOwedMove(const std::string& action);

    OnlineContext& m_context;
};

} // namespace corvandel::online
