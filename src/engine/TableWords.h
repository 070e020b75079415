// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step and turn words of the game table, each with its exact spelling: online play reads and
// the tests compare them by these words.

#include <optional>
#include <string_view>

namespace corvandel::engine {

// The engine's current step.
enum class GamePhase
{
    None, // ""
    LowCardDeals, // "LowCardDeals": the cut for the first deal
    LblShuffleDeal, // "LblShuffleDeal": the Shuffle button waits, through the first deal
    NewDealNow, // "NewDealNow": a later deal begins
    ShuffleDeck, // "ShuffleDeck": a later deal is shuffled and animated
    Discard2Cards, // "Discard2Cards": the throws into the crib
    CutStartCard, // "Cut-StartCard"
    PlayACard, // "Play-A-Card": the play
    CountHandPoints, // "CountHandPoints": the show
};
std::string_view gamePhaseWord(GamePhase phase);
std::optional<GamePhase> gamePhaseFromWord(std::string_view word);

// The cut for the first deal, as the deck's click and the cut timer see it.
enum class CutForDealState
{
    None, // "": waiting
    PlayerCut, // "PlayerCut": the player's slot has cut
    CutAgain, // "CutAgain": a tie, the cut starts over
};
std::string_view cutForDealStateWord(CutForDealState state);

// The start-card cut.
enum class StartCardCutState
{
    None, // ""
    PCdo, // "PCdo": the computer will cut
    PCnow, // "PCnow": the cut is made at this tick
    Playerdo, // "Playerdo": the player may click the deck
    PlayerNow, // "PlayerNow": the player has clicked
    Wait4StartCard, // "Wait4-Start-Card": online, the opponent cuts
    Nobs, // "Nobs": the jack was turned, his heels pending
};
std::string_view startCardCutStateWord(StartCardCutState state);

// The turn word left for the play timer: pending words wait for a tick, taken words mark the card
// being applied.
enum class PlayTurn
{
    None, // ""
    PCFirstCard, // "PC-First-Card"
    PCthinkAgain, // "PC-think-Again"
    PCsaysGO, // "PC-says-GO"
    PlayerFirstCard, // "Player-First-Card"
    PlayerthinkAgain, // "Player-think-Again"
    PlayersaysGO, // "Player-says-GO"
    FirstCard, // "First-Card"
    PlayCard, // "Play-Card"
};
std::string_view playTurnWord(PlayTurn turn);

enum class PlayStage
{
    None, // "": the count runs
    doAnother31, // "doAnother31": the count was reset with cards still to play
    CountHandPoints, // "CountHandPoints": the reset after the eighth card
    HandTotals, // "HandTotals": the show runs
};
std::string_view playStageWord(PlayStage stage);

} // namespace corvandel::engine
