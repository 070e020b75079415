// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/PlayerMoves.h"

#include "engine/EngineState.h"
#include "forms/Input.h"
#include "windows/Form1.h"

namespace corvandel::testing {

// Turns the engine state into the next click: it tries the cut, the shuffle, the discard, a card
// and the deal in that order and returns whether a control took the click. Each call makes one
// step, so callers repeat it until it returns false.
bool playerActsOn(windows::Form1& form1, const engine::EngineState& s, bool cutsFirst)
{
    using engine::GamePhase;
    windows::Form1Table& t = form1.table;
    // With cutsFirst the player cuts for the deal while ComputerCutDone is false, otherwise once
    // it is true.
    if ((s.CuttingForDeal && s.ComputerCutDone != cutsFirst)
        || (s.CuttingStartCard && s.StartCardCutState == engine::StartCardCutState::Playerdo)) {
        if (t.ImgCutCards.enabled() && forms::click(t.ImgCutCards)) {
            return true;
        }
    }
    if (s.GamePhase == GamePhase::LblShuffleDeal && forms::click(t.LblShuffleDeal)) {
        return true;
    }
    if (s.DiscardAllowed) {
        // Two calls pick one card each and a third clicks Discard.
        if (s.PlayerThrow1 != 0 && s.PlayerThrow2 != 0) {
            return forms::click(t.LblDiscard);
        }
        for (int slot = 1; slot <= 6; ++slot) {
            if (slot != s.PlayerThrow1 && slot != s.PlayerThrow2
                && forms::rightClick(t.ImgPlyrCard[slot])) {
                return true;
            }
        }
    }
    if (s.GamePhase == GamePhase::PlayACard && !s.play.PlayerGo) {
        for (int slot = 1; slot <= 4; ++slot) {
            // At a count of 25 a value of 6 fits and 7 does not.
            if (t.ImgHandCardPlyr[slot].visible() && s.play.PlayCount + s.PlayerValues[slot] <= 31
                && forms::doubleClick(t.ImgHandCardPlyr[slot])) {
                return true;
            }
        }
    }
    return s.DealPending && forms::click(t.LblBrasser);
}

} // namespace corvandel::testing
