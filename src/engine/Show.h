// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The show: the non-dealer's hand, the dealer's hand and the crib, one every five seconds, each
// revealed, counted, broken down, pictured and pegged; then the next deal, or the end of a game
// that a count has won.

namespace corvandel::engine {

struct TableContext;
class PegBoard;
class GameEnd;
class NewDeal;

class Show
{
public:
    Show(TableContext& context, PegBoard& pegBoard, GameEnd& gameEnd, NewDeal& newDeal);
    Show(const Show&) = delete;
    Show& operator=(const Show&) = delete;

    void NextShowStep();

private:
    void layOutCribAtDealer();
    void offerDeal();
    void showCount();

    TableContext& m_context;
    PegBoard& m_pegBoard;
    GameEnd& m_gameEnd;
    NewDeal& m_newDeal;
};

} // namespace corvandel::engine
