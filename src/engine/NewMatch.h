// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new game: BEGIN of the crib-options panel, Once More at the end of a game, and the reset of
// all the game state and the table that both end in.

namespace corvandel::engine {

struct TableContext;
class CutForDeal;

class NewMatch
{
public:
    NewMatch(TableContext& context, CutForDeal& cutForDeal);
    NewMatch(const NewMatch&) = delete;
    NewMatch& operator=(const NewMatch&) = delete;

    // BEGIN: locks the options, loads the fanned deck and a newly chosen card pack, starts a game.
    void LblBegin_Click();
    // Once More.
    void LblNewGame_Click();
    // Puts the game back to its start and hands over to the cut for the first deal.
    void StartNewMatch();

private:
    void loadChosenCardPack();
    void resetState();
    void resetTable();
    void chooseCountDigitSet();

    TableContext& m_context;
    CutForDeal& m_cutForDeal;
};

} // namespace corvandel::engine
