// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the cut for the first deal: the lower card deals and owns the first crib, the Shuffle
// button waits on its card, and the board's marks go to their start places by the first dealer.

namespace corvandel::engine {

struct TableContext;

class FirstDealDecision
{
public:
    explicit FirstDealDecision(TableContext& context);
    FirstDealDecision(const FirstDealDecision&) = delete;
    FirstDealDecision& operator=(const FirstDealDecision&) = delete;

    // Decides on two different cut values of the player's and the computer's slots.
    void decide(int playerValue, int computerValue);

private:
    void placeStartMarks();

    TableContext& m_context;
};

} // namespace corvandel::engine
