// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the match engine keeps between events, under the names the game gives it: the deck,
// the hands, the crib and the start card, the step and turn words, the cuts, the play, the show,
// the scores and pegs, the marathon and the statistics.

#include "common/Side.h"
#include "engine/DeckOrder.h"
#include "engine/DeckTables.h"
#include "engine/HandCounter.h"
#include "engine/OneBased.h"
#include "engine/PegHoleTable.h"
#include "engine/PlayState.h"
#include "engine/Statistics.h"
#include "engine/TableWords.h"

#include <string>

namespace corvandel::engine {

// The deck in its ordered state, before any cut or shuffle.
DeckOrder orderedDeck();

struct EngineState
{
    // The card model.
    DeckTables deckTables;
    engine::DeckOrder DeckOrder = orderedDeck();
    OneBased<int, 6> PlayerRanks; // 0 for an empty slot
    OneBased<int, 6> PlayerValues;
    OneBased<std::string, 6> PlayerSuits;
    OneBased<std::string, 6> PlayerRankNames;
    OneBased<int, 6> ComputerRanks;
    OneBased<int, 6> ComputerValues;
    OneBased<std::string, 6> ComputerSuits;
    OneBased<std::string, 6> ComputerRankNames;
    OneBased<int, 4> CribRanks;
    OneBased<int, 4> CribValues;
    OneBased<std::string, 4> CribSuits;
    OneBased<std::string, 4> CribRankNames;
    int StartCardRank = 0; // 0 while there is none
    int StartCardValue = 0;
    std::string StartCardSuit;
    std::string StartCardName;

    // The game.
    engine::GamePhase GamePhase = engine::GamePhase::None;
    bool NoGameRunning = true;
    common::Side Dealer = common::Side::None;
    common::Side FirstDealer = common::Side::None; // keeps the first track for the whole game
    common::Side Winner = common::Side::None;
    int PlayerScore = 0;
    int ComputerScore = 0;
    int PlayerPeg1Hole = 0;
    int PlayerPeg2Hole = 0;
    int ComputerPeg1Hole = 0;
    int ComputerPeg2Hole = 0;
    Track CurrentTrack = Track::TrackOne;
    std::string TotalPictureStyle; // "PixArial", "PixTimes" or "PixFrank"
    OneBased<int, 15> ComboScores;
    int ComboIndex = 0;

    // The cut for the first deal.
    bool CuttingForDeal = false;
    int ComputerCutPosition = 0; // 0..52; the computer's slot holds the Server's cut online
    int PlayerCutPosition = 0;
    bool ComputerCutDone = false; // "PCdone"
    engine::CutForDealState CutForDealState = engine::CutForDealState::None;
    std::string ComputerCutValue; // the cut card's value as text, "" before
    std::string PlayerCutValue;
    std::string ComputerCutName;
    std::string PlayerCutName;

    // The deal.
    int DealTick = 0; // 0..13; the start-card cut reuses it for the computer's tick
    std::string DealSound; // the deal's sound resource, "" outside the animation
    bool DealPending = false; // "Brasser": the DEAL button waits
    bool HandsDealt = false; // this deal's cards are dealt: a deal happens once

    // The throws.
    int PlayerThrow1 = 0; // hand slot 1..6, 0 while not chosen
    int PlayerThrow2 = 0;
    bool DiscardAllowed = false; // "Discard"
    bool ComputerDiscardArmed = false; // "PCdiscard": the computer's throw is due once
    // The crib slots of the player's throws: 1 and 2, or online on the Client 3 and 4; the
    // other side's throws fill the other two.
    int PlayerFirstCribSlot = 1;
    bool OpponentDiscardsTaken = false; // online: the opponent's throws are in the crib

    // The start card.
    engine::StartCardCutState StartCardCutState = engine::StartCardCutState::None;
    bool CuttingStartCard = false;
    int StartCutTicks = 0;

    // The play.
    PlayState play;
    engine::PlayStage PlayStage = engine::PlayStage::None;
    engine::PlayTurn PlayTurn = engine::PlayTurn::None;
    bool ComputerGoShown = false; // "GO" on display
    int PendingPoints = 0;

    // The show.
    OneBased<CountedHand, 3> ShowOrder;
    int ShowStep = 0; // 0..3
    CountedHand HandBeingCounted = CountedHand::None;
    int ComputerHandValue = 0;
    int PlayerHandPts = 0;
    int PlayerCribPts = 0;
    int ComputerHandPts = 0;
    int ComputerCribPts = 0;
    int PlayerBestCount = 0;
    int ComputerBestCount = 0;

    // The marathon and the statistics.
    int PlayerMarathonWins = 0; // 0..10
    int ComputerMarathonWins = 0;
    bool MarathonFinished = false; // "MarathonFini"
    Statistics statistics;
};

} // namespace corvandel::engine
