// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points reach a score only here: the score stops at the target and names the winner, the side's
// rear peg leap-frogs its front peg, the thermometer and the track's bar follow, and the board
// labels and the window title show both scores.

#include "common/Side.h"

namespace corvandel::engine {

struct TableContext;

class PegBoard
{
public:
    explicit PegBoard(TableContext& context);
    PegBoard(const PegBoard&) = delete;
    PegBoard& operator=(const PegBoard&) = delete;

    // Adds the points to the side's score and moves its markers; `PendingPoints` is 0 afterwards.
    void NewPointsNow(common::Side WhoPoints, int Combien);

private:
    void showScoresInTitle();

    TableContext& m_context;
};

} // namespace corvandel::engine
