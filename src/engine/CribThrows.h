// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The throws into the crib: the player's right-clicks with take-backs and the Discard button, the
// computer's throw after a short delay, and online the opponent's throws as they arrive. When
// both pairs are in the crib the start card is cut.

namespace corvandel::engine {

struct TableContext;
class StartCardCut;

class CribThrows
{
public:
    CribThrows(TableContext& context, StartCardCut& startCardCut);
    CribThrows(const CribThrows&) = delete;
    CribThrows& operator=(const CribThrows&) = delete;

    // Right button on a dealt card (slot 1..6): throws it.
    void throwCard(int slot);
    // Right button on a thrown card (played-row slot 1 or 4): takes it back.
    void takeBack(int playedSlot);
    // The Discard button: works from PlayerThrow1 and PlayerThrow2 alone; false when they are
    // no two throws.
    bool LblDiscard_Click();
    void onTimerPCdiscard();
    // The computer's two throws into crib slots 3 and 4, its hand closed up face down.
    void ComputerDiscard();
    // Online: the opponent's throws as received, once a deal.
    void TakeOpponentDiscards();
    // The computer takes the opponent's place during the throws: the player's confirmed throws
    // stay in the crib and the computer throws its own; two chosen throws are confirmed; none
    // chosen lets the player choose.
    void resumeOffline();

private:
    void armComputerDiscard();
    void showDiscardButton();
    void showKeepHint();

    TableContext& m_context;
    StartCardCut& m_startCardCut;
};

} // namespace corvandel::engine
