// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match engine on the main window's table: it owns the engine's state and the game's steps,
// connects them to the table's clicks and timers, and offers the entries that other rooms call.
// No timer tick or input of the table acts while no game runs.

#include "engine/CancelMatch.h"
#include "engine/CribThrows.h"
#include "engine/CutForDeal.h"
#include "engine/Deal.h"
#include "engine/EngineState.h"
#include "engine/GameEnd.h"
#include "engine/NewDeal.h"
#include "engine/NewMatch.h"
#include "engine/PegBoard.h"
#include "engine/PlayPegging.h"
#include "engine/PlayTurns.h"
#include "engine/Show.h"
#include "engine/StartCardCut.h"
#include "engine/TableContext.h"

#include <filesystem>
#include <functional>

namespace corvandel::forms {
class Timer;
}

namespace corvandel::engine {

class MatchEngine
{
public:
    MatchEngine(windows::Form1& form1,
        const TableServices& services,
        OnlineMailbox& online,
        common::RandomSource& random,
        std::filesystem::path dataFolder);
    MatchEngine(const MatchEngine&) = delete;
    MatchEngine& operator=(const MatchEngine&) = delete;
    ~MatchEngine();

    const EngineState& state() const { return m_state; }
    // The statistics and marathon counts, as the start-up reads them and the options panel resets
    // the marathon.
    EngineState& mutableState() { return m_state; }

    // BEGIN of the crib-options panel (also the lobby's start of an agreed online game).
    void LblBegin_Click();
    // The options menu's cancel entry (also online play's cancel).
    void LblCancelGame_Click();
    // The marathon markers, for the start-up and the board choice.
    void PlaceMarathonMarkers();

    // Entries of online play: its waits and its forced moves act as the player's own. Each
    // acts only in its step, and the player's moves tell whether they did anything.
    void ShuffleAndDeal();
    void TakeOpponentDiscards();
    bool ImgCutCards_Click();
    bool LblShuffleDeal_Click();
    bool LblDiscard_Click();
    // The throws chosen for the player (hand positions 1..6), then Discard.
    bool throwAndDiscard(int PlayerThrow1, int PlayerThrow2);
    bool LblBrasser_Click();
    bool ImgHandCardPlyr_DblClick(int slot);
    // The computer takes the remote opponent's place, the game now offline: it goes on from
    // the step where it stands, with the cards already dealt.
    void ComputerTakesOver();

private:
    // A game runs, or one has just been won and its end is still to come.
    bool gameInPlay() const;
    void wireTimer(forms::Timer& timer, std::function<void()> step);
    void wireInput();
    void clearHandlers();

    EngineState m_state;
    TableContext m_context;
    PegBoard m_pegBoard;
    GameEnd m_gameEnd;
    PlayPegging m_playPegging;
    Deal m_deal;
    NewDeal m_newDeal;
    Show m_show;
    PlayTurns m_playTurns;
    StartCardCut m_startCardCut;
    CribThrows m_cribThrows;
    CutForDeal m_cutForDeal;
    NewMatch m_newMatch;
    CancelMatch m_cancelMatch;
};

} // namespace corvandel::engine
