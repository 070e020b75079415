// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cut for the first deal: a highlight wanders over the fanned deck, each side cuts at the spot
// it stands on, and the lower card value deals first; equal values cut again from a new order.

#include "engine/FirstDealDecision.h"

namespace corvandel::engine {

struct TableContext;

class CutForDeal
{
public:
    explicit CutForDeal(TableContext& context);
    CutForDeal(const CutForDeal&) = delete;
    CutForDeal& operator=(const CutForDeal&) = delete;

    // Starts or restarts the cut with a new deck order.
    void PrepareCutForDeal();
    // First call of a cut: the computer's slot cuts; later call: the player's slot cuts and the
    // dealer is decided.
    void ResolveCutForDeal();
    void onTimerLowCardDeals();
    void onTimerCutCardsHilite();
    // The deck clicked while the cut for deal runs; false when it cut nothing.
    bool onDeckClicked();
    // The computer takes the opponent's place: both cuts are forgotten and the cut starts again.
    void restartOffline();

private:
    void cutComputerSlot();
    void cutPlayerSlot();

    TableContext& m_context;
    FirstDealDecision m_decision;
};

} // namespace corvandel::engine
