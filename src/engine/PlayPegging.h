// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play's events on the table: PegThePlay applies one event of the play (a laid card, a GO, or
// the jack turned as start card), shows and pegs its points, resets the count after 31 or when it
// is closed, and hands the turn to the next side through the play timer.

#include "common/Side.h"

namespace corvandel::engine {

struct TableContext;
class PegBoard;
class GameEnd;

class PlayPegging
{
public:
    PlayPegging(TableContext& context, PegBoard& pegBoard, GameEnd& gameEnd);
    PlayPegging(const PlayPegging&) = delete;
    PlayPegging& operator=(const PlayPegging&) = delete;

    // A laid card passes its side, rank and value; a GO passes `LastPlayer`, 0, 0; the jack turned
    // as start card passes the dealer, 0, 0 while `StartCardCutState` is "Nobs".
    void PegThePlay(common::Side side, int rank, int value);

private:
    void announce(int points, bool hisHeels);
    void handOver(bool pegged);
    void armPlayTimer(int delayMs);

    TableContext& m_context;
    PegBoard& m_pegBoard;
    GameEnd& m_gameEnd;
};

} // namespace corvandel::engine
