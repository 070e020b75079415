// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the player's side of a game through the table's own controls: it decides as the computer
// opponent's rules would for that side, and carries the decision out with the clicks, right
// clicks and double clicks a player makes.

namespace corvandel::common {
class RandomSource;
}

namespace corvandel::testing {

class TableRig;

class TablePlayer
{
public:
    TablePlayer(TableRig& rig, common::RandomSource& random);

    // Makes the player's next move when the table takes one now; false when it waits for time.
    bool act();
    // Acts and lets time pass until no game runs or the clock has run the given virtual time;
    // returns true when the game ended.
    bool playUntilGameEnds(long long maxVirtualMs);

    int movesMade() const { return m_moves; }

private:
    bool cutTheDeck();
    bool shuffle();
    bool throwIntoCrib();
    bool layACard();
    bool deal();

    TableRig& m_rig;
    common::RandomSource& m_random;
    int m_moves = 0;
};

} // namespace corvandel::testing
