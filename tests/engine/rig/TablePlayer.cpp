// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/TablePlayer.h"

#include "engine/CardBank.h"
#include "engine/HandCounter.h"
#include "forms/Input.h"
#include "opponent/ComputerPlay.h"
#include "opponent/CribThrow.h"
#include "rig/TableRig.h"

#include <array>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::EngineState;
using engine::GamePhase;

// Plays by reading the engine state to see which move is due and then using simulated input on the
// table's controls, never changing the state directly. Each call of act tries the moves in a fixed
// order and stops at the first that succeeds. For throws and card play the sides are swapped, so
// that the computer's rules judge the player's hand as if it were their own. playUntilGameEnds
// alternates between such moves and short steps of the virtual clock.
common::Card cardFrom(int rank, const std::string& suit)
{
    return engine::cardOf(
        common::CardRank(rank), common::suitFromWord(suit).value_or(common::Suit::Spades));
}

// The play seen from the player's chair: his cards where the computer's would be.
engine::PlayState mirrored(const engine::PlayState& play)
{
    engine::PlayState view = play;
    view.PlayerCardsPlayed = play.ComputerCardsPlayed;
    view.ComputerCardsPlayed = play.PlayerCardsPlayed;
    view.PlayerCardInHand = play.ComputerCardInHand;
    view.ComputerCardInHand = play.PlayerCardInHand;
    view.PlayerGo = play.ComputerGo;
    view.ComputerGo = play.PlayerGo;
    view.LastPlayer = common::otherSide(play.LastPlayer);
    view.NextToPlay = common::otherSide(play.NextToPlay);
    return view;
}

} // namespace

TablePlayer::TablePlayer(TableRig& rig, common::RandomSource& random)
    : m_rig(rig)
    , m_random(random)
{ }

bool TablePlayer::act()
{
    // The chain stops at the first success, so one call makes at most one kind of move. A move
    // returns false both when it is not due and when its control does not take the input, and the
    // next is then tried.
    const bool acted = cutTheDeck() || shuffle() || throwIntoCrib() || layACard() || deal();
    if (acted) {
        ++m_moves;
    }
    return acted;
}

bool TablePlayer::playUntilGameEnds(long long maxVirtualMs)
{
    const auto limit = m_rig.scheduler.now() + std::chrono::milliseconds {maxVirtualMs};
    while (m_rig.scheduler.now() < limit) {
        if (m_rig.state().NoGameRunning && m_rig.state().GamePhase == GamePhase::None) {
            return true;
        }
        // The clock moves only when no move was possible. If no table timer runs either, nothing
        // more can happen, and the result is whether the game is already over.
        if (!act() && !m_rig.advanceStep()) {
            return m_rig.state().NoGameRunning;
        }
    }
    return false;
}

bool TablePlayer::cutTheDeck()
{
    const EngineState& s = m_rig.state();
    // Both cuts use the same control. The cut for deal waits until the computer has cut; the start
    // card is cut here only when the state names the player as the one to do it.
    const bool cutDue = (s.CuttingForDeal && s.ComputerCutDone)
        || (s.CuttingStartCard && s.StartCardCutState == engine::StartCardCutState::Playerdo);
    return cutDue && forms::click(m_rig.table().ImgCutCards);
}

bool TablePlayer::shuffle()
{
    const EngineState& s = m_rig.state();
    return s.GamePhase == GamePhase::LblShuffleDeal && forms::click(m_rig.table().LblShuffleDeal);
}

bool TablePlayer::throwIntoCrib()
{
    const EngineState& s = m_rig.state();
    windows::Form1Table& table = m_rig.table();
    if (!s.DiscardAllowed || !m_rig.form1.enabled() || !table.FramePlayerCards.enabled()) {
        return false;
    }
    // A throw takes two calls of act: the first marks the cards, and this one confirms them once
    // both are set.
    if (s.PlayerThrow1 != 0 && s.PlayerThrow2 != 0) {
        return forms::click(table.LblDiscard);
    }
    std::array<common::Card, 6> hand {cardFrom(s.PlayerRanks[1], s.PlayerSuits[1]),
        cardFrom(s.PlayerRanks[2], s.PlayerSuits[2]),
        cardFrom(s.PlayerRanks[3], s.PlayerSuits[3]),
        cardFrom(s.PlayerRanks[4], s.PlayerSuits[4]),
        cardFrom(s.PlayerRanks[5], s.PlayerSuits[5]),
        cardFrom(s.PlayerRanks[6], s.PlayerSuits[6])};
    // The crib is the player's own when he deals: for the rule that is "its own crib".
    const Side owner = s.Dealer == Side::Player ? Side::Computer : Side::Player;
    const engine::ThrowChoice choice = opponent::ComputerDiscard(hand, owner, m_random);
    bool thrown = false;
    for (const int slot : choice.thrownSlots) {
        // A slot already marked is not clicked again. Because s is a reference, the test sees what
        // the previous click has changed.
        if (slot != s.PlayerThrow1 && slot != s.PlayerThrow2) {
            // The click stands before thrown in the expression, so the second card is clicked even
            // after the first succeeded.
            thrown = forms::rightClick(table.ImgPlyrCard[slot]) || thrown;
        }
    }
    return thrown;
}

bool TablePlayer::layACard()
{
    const EngineState& s = m_rig.state();
    windows::Form1Table& table = m_rig.table();
    if (s.GamePhase != GamePhase::PlayACard || s.play.PlayerGo || !m_rig.form1.enabled()
        || !table.FramePlayerCards.enabled()) {
        return false;
    }
    // The state counts cards from 1 and these arrays from 0, so slot 1 lands in entry 0. The play,
    // the dealer and the hand all have to be swapped together, or the rules would weigh one side's
    // cards with the other side's position.
    engine::ComputerPlayInput input {{common::CardRank(s.PlayerRanks[1]),
                                         common::CardRank(s.PlayerRanks[2]),
                                         common::CardRank(s.PlayerRanks[3]),
                                         common::CardRank(s.PlayerRanks[4])},
        {common::CardValue(s.PlayerValues[1]),
            common::CardValue(s.PlayerValues[2]),
            common::CardValue(s.PlayerValues[3]),
            common::CardValue(s.PlayerValues[4])},
        mirrored(s.play),
        common::otherSide(s.Dealer),
        s.ComputerScore,
        s.PlayerScore,
        m_rig.settings.speedGame,
        0};
    // For the first card the view is set to none played and all four held, whatever the state's
    // own play fields say at that moment.
    if (s.PlayTurn == engine::PlayTurn::FirstCard) {
        input.play.ComputerCardsPlayed = 0;
        input.play.ComputerCardInHand.fill(true);
    }
    // Rank 0 means that no start card is known yet; the hand is then not counted.
    if (s.StartCardRank != 0) {
        const std::array<common::Card, 4> kept {cardFrom(s.PlayerRanks[1], s.PlayerSuits[1]),
            cardFrom(s.PlayerRanks[2], s.PlayerSuits[2]),
            cardFrom(s.PlayerRanks[3], s.PlayerSuits[3]),
            cardFrom(s.PlayerRanks[4], s.PlayerSuits[4])};
        input.ComputerHandValue = engine::HighCombos(
            kept, cardFrom(s.StartCardRank, s.StartCardSuit), engine::CountedHand::Plyr4Cards)
                                      .total();
    }
    int slot = opponent::ComputerPlayCard(input, m_random);
    // Runs only when the rules chose no card, and takes the first visible one that keeps the count
    // within 31. At a count of 25, a 10 is passed over and a 6 is taken.
    for (int candidate = 1; slot == 0 && candidate <= 4; ++candidate) {
        if (table.ImgHandCardPlyr[candidate].visible()
            && s.play.PlayCount + s.PlayerValues[candidate] <= 31) {
            slot = candidate;
        }
    }
    // Slot 0 means nothing can be laid: no click is made and act goes on to deal.
    return slot != 0 && forms::doubleClick(table.ImgHandCardPlyr[slot]);
}

bool TablePlayer::deal()
{
    return m_rig.state().DealPending && forms::click(m_rig.table().LblBrasser);
}

} // namespace corvandel::testing
