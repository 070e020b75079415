// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NewDeal.h"

#include "engine/Deal.h"
#include "engine/TableContext.h"
#include "engine/TableDisplay.h"
#include "engine/TablePlaces.h"
#include "windows/Form1Table.h"

namespace corvandel::engine {
namespace {

using common::Side;

} // namespace

// Clears the table and the state of the finished deal, passes the deal to the other side and
// starts the next shuffle. LblBrasser_Click tidies up after the button and goes on to
// StartNewDeal, which resets first, then changes the dealer, then sets the captions that depend on
// the new dealer. Offline, or online when this side deals, it ends in Deal::ShuffleAndDeal;
// otherwise it stops early and waits for the peer.
NewDeal::NewDeal(TableContext& context, Deal& deal)
    : m_context(context)
    , m_deal(deal)
{ }

void NewDeal::LblBrasser_Click()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    // Cleared before anything else, since MatchEngine accepts the button only while this is set.
    c.state.DealPending = false;
    c.setMainWindowEnabled(false);
    c.clearPendingAction();
    table.LblBrasser.setVisible(false);
    table.ImgDiscard.setVisible(false);
    table.LblDiscardNfo.setVisible(false);
    table.Lblinfo2.setVisible(false);
    c.setPulseKeep("");
    StartNewDeal();
}

void NewDeal::StartNewDeal()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;

    // Only the finished deal is wiped here. Dealer keeps its value, because the next dealer is
    // worked out from it further down.
    s.DealTick = 0;
    s.StartCardRank = s.StartCardValue = 0;
    s.StartCardSuit.clear();
    s.StartCardName.clear();
    s.play.LastPlayer = Side::None;
    s.PlayerHandPts = s.PlayerCribPts = s.ComputerHandPts = s.ComputerCribPts = 0;
    // This phase holds for the whole reset and stays if the peer is to deal, which is how
    // MatchEngine recognises the wait.
    s.GamePhase = GamePhase::NewDealNow;

    table.ImgBackPyrCards.setToolTipText({});
    for (int slot = 1; slot <= 6; ++slot) {
        table.ImgPlyrCard[slot].setToolTipText({});
    }
    for (int slot = 1; slot <= 4; ++slot) {
        table.ImgHandCardPlyr[slot].setToolTipText({});
    }

    // Hand positions run from 1 to 6, so 0 stands for no card chosen.
    s.PlayerThrow1 = s.PlayerThrow2 = 0;
    s.PlayerFirstCribSlot = 1;
    // Must be false before the next deal: MatchEngine::ShuffleAndDeal and LblShuffleDeal_Click
    // both refuse while it is true.
    s.HandsDealt = false;
    s.OpponentDiscardsTaken = false;
    c.online.ServerDiscards = {};
    c.online.ClientDiscards = {};
    s.CribRanks.fill(0);
    s.play.ComputerCardsPlayed = s.play.PlayerCardsPlayed = 0;
    s.play.ComputerCardInHand = {};
    s.PlayStage = PlayStage::None;
    s.ComputerGoShown = false;

    hideDeckPiles(c);
    table.ImgCribPyr.setVisible(false);
    table.ImgCribPC.setVisible(false);
    showCardBacks(c);
    table.ImgPlyrCardPlayed.hideAll();
    table.ImgCompCardPlayed.hideAll();
    table.ImgHandCardPlyr.hideAll();
    table.ImgHandCardPC.hideAll();

    s.play.PlaySequence = {};
    s.play.PlaySequenceLength = 0;
    s.play.PlayCount = 0;
    s.play.LastCardRank = s.play.LastCardValue = 0;

    layOutHandFrames(c);

    // The deal alternates. Computer gives Player, and anything else, Side::None included, gives
    // Computer.
    s.Dealer = s.Dealer == Side::Computer ? Side::Player : Side::Computer;
    if (!c.isOnline()) {
        table.Lbl2PyrLimit.setVisible(false);
        showDeckPile(c, s.Dealer);
    } else {
        table.Lbl2PyrLimit.setCaption(c.text("Play within 30 Seconds", "Jouer en 30 Secondes"));
        table.Lbl2PyrLimit.setVisible(true);
        // Online the roles alternate as well: "Client" becomes "Server" and any other word becomes
        // "Client". The flip comes before the dealsHere() calls below, which choose the pile, the
        // captions and who waits.
        c.online.DealerRole = c.online.DealerRole == "Client" ? "Server" : "Client";
        showDeckPile(c, c.dealsHere() ? Side::Player : Side::Computer);
    }

    s.play.NextToPlay = Side::None;
    s.ShowOrder.fill(CountedHand::None);
    s.ShowStep = 0;
    table.ImgPts311.setVisible(false);
    table.ImgPts312.setVisible(false);
    haloWhereDigitsShow(table);
    table.ImgPts311.bringToFront();
    table.ImgPts312.bringToFront();

    if (!c.isOnline()) {
        // The side that does not deal plays first. If the computer dealt last time, Dealer is now
        // Player, so the captions say that the player will deal and the PC will play first.
        const bool playerDeals = s.Dealer == Side::Player;
        table.LblAnnounceName.setCaption(playerDeals
                ? c.text("Player will deal", "Joueur brassera")
                : c.text("Computer will deal", "Ordinateur brassera"));
        table.LblAnnouncePts.setCaption(playerDeals
                ? c.text("PC will play first", "Ordi débutera")
                : c.text("Player will play first", "Joueur débutera"));
    } else if (c.dealsHere()) {
        table.LblAnnounceName.setCaption(c.text("You Will Deal Now", "Vous Brasserez"));
        table.LblAnnouncePts.setCaption(c.text("Opponent plays first", "Adversaire Débutera"));
    } else {
        table.LblAnnounceName.setCaption(c.text("Opponent Will Deal", "Adversaire Brassera"));
        table.LblAnnouncePts.setCaption(c.text("You will play first", "Vous Débuterez"));
    }

    resetShowLabels(c);
    placeCardsForDeal(c);

    if (c.isOnline()) {
        c.online.MessageSubtype.clear();
        if (c.dealsHere()) {
            c.online.PeerWaitState.clear();
        } else {
            // The return below leaves GamePhase at NewDealNow and HandsDealt false, the state in
            // which MatchEngine::ShuffleAndDeal will still deal once it is called.
            c.online.PeerWaitState = "wait";
            c.services.link.startNeedData();
            c.prompt(c.text("Opponent Will Begin Dealing Out Cards When Ready",
                         "Adversaire Brassera de Nouvelles Cartes Maintenant"),
                "KeepMSG");
            return;
        }
    }
    // Reached offline and by the online dealer. The phase is set before the call, so the deal
    // starts with ShuffleDeck already in the state.
    s.GamePhase = GamePhase::ShuffleDeck;
    m_deal.ShuffleAndDeal();
}

} // namespace corvandel::engine
