// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CutForDeal.h"

#include "engine/CardBank.h"
#include "engine/TableContext.h"
#include "engine/TablePlaces.h"
#include "windows/Form1.h"

#include <array>
#include <charconv>

namespace corvandel::engine {
namespace {

using forms::Pixels;
using forms::Twips;

// One resting place of the cut highlight, measured from the corner of the deck frame. The table
// below is indexed from 0 while spots count from 1, so spot 6 reads entry 5, left 100 and top 350,
// the first place in the second row.
struct Spot
{
    int left;
    int top;
};

// The 52 spots of the highlight over the fanned deck, twips in the deck frame.
constexpr std::array<Spot, 52> kCutSpots {{
    {300, 120},
    {490, 120},
    {680, 120},
    {880, 120},
    {1070, 120},
    {100, 350},
    {300, 350},
    {490, 350},
    {680, 350},
    {880, 350},
    {1070, 350},
    {1270, 350},
    {100, 600},
    {300, 600},
    {490, 600},
    {680, 600},
    {880, 600},
    {1070, 600},
    {1270, 600},
    {100, 830},
    {300, 830},
    {490, 830},
    {680, 830},
    {880, 830},
    {1070, 830},
    {1270, 830},
    {100, 1070},
    {300, 1070},
    {490, 1070},
    {680, 1070},
    {880, 1070},
    {1070, 1070},
    {1270, 1070},
    {100, 1320},
    {300, 1320},
    {490, 1320},
    {680, 1320},
    {880, 1320},
    {1070, 1320},
    {1270, 1320},
    {100, 1570},
    {300, 1570},
    {490, 1570},
    {680, 1570},
    {880, 1570},
    {1070, 1570},
    {1270, 1570},
    {300, 1790},
    {490, 1790},
    {680, 1790},
    {880, 1790},
    {1070, 1790},
}};

// Reads back a cut value that is kept as text. from_chars leaves the 0 untouched when the text is
// empty or does not start with a number, so such a text counts as 0 and nothing is thrown.
int numberIn(const std::string& text)
{
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

// One cut runs as a chain: PrepareCutForDeal starts the polling timer, the polling timer starts
// the highlight, a timer tick or a click calls ResolveCutForDeal, and the second cut goes to
// m_decision. The computer's slot belongs to the PC offline and to the Server online, on both
// machines; the player's slot belongs to the local player offline and to the Client online.
CutForDeal::CutForDeal(TableContext& context)
    : m_context(context)
    , m_decision(context)
{ }

// Puts the cut back to its start, whatever was left by an earlier one, and hands control to
// TimerLowCardDeals. Nothing is cut here; the deck stays disabled until the timer or the first cut
// enables it.
void CutForDeal::PrepareCutForDeal()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    s.GamePhase = GamePhase::LowCardDeals;
    s.deckTables.rebuildForCut(c.french());
    s.DeckOrder = drawDeckOrder(c.random);

    // The rest of the class reads progress from these fields: an empty cut value means that side
    // has not cut, and position 0 means the highlight has not yet picked a spot. They must be
    // reset together, or the timer would skip the first cut.
    s.ComputerCutValue.clear();
    s.PlayerCutValue.clear();
    s.ComputerCutPosition = s.PlayerCutPosition = 0;
    s.ComputerCutDone = false;
    s.CutForDealState = CutForDealState::None;
    s.ComputerCutName.clear();
    s.PlayerCutName.clear();
    table.ImgCribCard[1].setToolTipText({});
    table.ImgCribCard[2].setToolTipText({});
    table.ImgCutCards.setToolTipText({});
    table.ShapeDeck.setVisible(false);

    table.ImgBackPCcards.move(Twips {0}, Twips {0}, Twips {8580}, Twips {4095});
    table.ImgBackPyrCards.move(Twips {0}, Twips {0}, Twips {8580}, Twips {4095});

    // The deck frame widens as cards appear beside the deck: 106 pixels for the deck alone, 211
    // after the first cut and 310 after the second. It is centred again after each change because
    // the centre depends on the width.
    table.FrameDeck.setWidth(Pixels {106});
    centreDeckFrame(c);
    table.FrameDeck.setVisible(true);

    // The fanned deck shows again once the highlight has picked its first spot.
    table.ImgCutCards.setEnabled(false);
    table.ImgCutCards.setVisible(false);
    table.ShapeCutCards.setVisible(false);
    table.ImgDeckCribC.setVisible(false);
    table.ImgDeckCribP.setVisible(true);
    table.ImgCutCards.move(Twips {100}, Twips {120});
    s.CuttingForDeal = true;
    s.HandsDealt = false;

    std::string info;
    if (!c.isOnline()) {
        info = c.text("Players will now Cut the Cards - Low Card Deals First and Gets First Crib - "
                      "PC Cuts the First Card",
            "Les Joueurs Doivent Couper les Cartes - Petite Carte Aura le Premier Crib - Ordi "
            "Coupe en Premier");
    } else if (c.isServer()) {
        info = c.text("Players will now Cut the Cards - Low Card Deals First and Gets First Crib - "
                      "You will Cut the First Card",
            "Les Joueurs Doivent Couper les Cartes - Petite Carte Aura le Premier Crib - Vous "
            "Coupez en Premier");
    } else if (c.online.OpponentRole == "Server") {
        info = c.text("Players will now Cut the Cards - Low Card Deals First and Gets First Crib - "
                      "Opponent Cuts the First Card",
            "Les Joueurs Doivent Couper les Cartes - Petite Carte Aura le Premier Crib - "
            "Adversaire Coupe en Premier");
    }
    table.Lblinfo2.setCaption(info);
    table.Lblinfo2.setVisible(true);
    if (!table.TimerLowCardDeals.enabled()) {
        table.TimerLowCardDeals.setEnabled(true);
    }
}

// Moves the highlight to a random spot and records it for each side that has not cut yet. Once a
// side has cut, its position stays put although the highlight may go on wandering: ComputerCutDone
// holds the computer's slot, and any state other than None holds the player's.
void CutForDeal::onTimerCutCardsHilite()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    const int spot = c.die(52);
    if (!s.ComputerCutDone) {
        s.ComputerCutPosition = spot;
    }
    if (s.CutForDealState == CutForDealState::None) {
        s.PlayerCutPosition = spot;
    }
    const Spot place = kCutSpots[static_cast<std::size_t>(spot - 1)];
    moveCutHighlight(c.table.ShapeCutCards, place.left, place.top);
    c.table.ShapeCutCards.setVisible(true);
    c.table.ImgCutCards.setVisible(true);
}

// The polling step of the cut. At most one branch acts in a tick, tested in this order: restart
// after a tie, wait for the highlight, the PC's own cut, the Server's cut arriving at the Client,
// and the Client's cut arriving at the Server.
void CutForDeal::onTimerLowCardDeals()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    const auto stopBoth = [&] {
        table.TimerLowCardDeals.setEnabled(false);
        table.TimerCutCardsHilite.setEnabled(false);
    };
    // PrepareCutForDeal sets the state back to None and turns this timer on again, so the restart
    // happens once for each CutAgain.
    if (s.CutForDealState == CutForDealState::CutAgain) {
        table.TimerLowCardDeals.setEnabled(false);
        PrepareCutForDeal();
        return;
    }
    // Position 0 holds back the later branches until the highlight has run at least once. On the
    // Server this is also the moment when the local player may cut, since the Server cuts first.
    if (s.CuttingForDeal && s.ComputerCutPosition == 0) {
        if (!table.TimerCutCardsHilite.enabled()) {
            table.TimerCutCardsHilite.setEnabled(true);
        }
        if (c.isOnline() && c.isServer()) {
            c.owePlayerAction("Cut-LowCardDeals");
            c.setMainWindowEnabled(true);
            table.ImgCutCards.setEnabled(true);
        }
        return;
    }
    // Offline the PC needs no click: the first tick after the highlight has picked a spot takes
    // that spot as its cut. Both timers stop first so that the position cannot move while it is
    // being used.
    if (!c.isOnline() && s.CuttingForDeal && s.ComputerCutValue.empty()) {
        stopBoth();
        ResolveCutForDeal();
        return;
    }
    // The inbox word is tested last, so it is taken only when this Client is really waiting for
    // the first cut.
    if (c.isOnline() && c.isClient() && s.CuttingForDeal && s.ComputerCutValue.empty()
        && c.takeInboxWord("Deck-and-Player-1-Cut")) {
        const std::optional<engine::DeckOrder> received = deckOrderFrom(c.online.ReceivedDeck);
        const bool fresh =
            c.online.ReceivedDeckFresh && c.online.ReceivedDeckSubtype == "Player-1-Cut";
        // The deck is marked as used before it is checked, so a rejected one cannot be taken again
        // by a later message.
        c.online.ReceivedDeckFresh = false;
        if (!received || !fresh) {
            c.rejectPeerData("the cut for the deal came without its deck");
            return;
        }
        stopBoth();
        // The Server's order has to replace the Client's own before the cut is resolved. A
        // position is turned into a card through DeckOrder, so position 17 shows the same card on
        // both tables only if both hold the same order.
        s.DeckOrder = *received;
        ResolveCutForDeal();
        return;
    }
    // The Client's cut arrives either alone or together with a new deck. Both words are only
    // looked at, then replaced by Use-Player-2-Cut, which cutPlayerSlot takes as its sign to read
    // the received position.
    if (c.isOnline() && c.isServer() && s.CuttingForDeal && s.PlayerCutValue.empty()
        && (c.inboxHolds("Server-Card-Received-Player-2-Cut")
            || c.inboxHolds("P2Cut-and-New-Deck"))) {
        stopBoth();
        s.CutForDealState = CutForDealState::PlayerCut;
        c.online.ServerInbox = "Use-Player-2-Cut";
        ResolveCutForDeal();
    }
}

bool CutForDeal::onDeckClicked()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    // A click before the highlight has picked a spot cuts nothing, and the Server cuts once.
    const bool playerSlot = !c.isOnline() || c.isClient();
    // The Server's click cuts the computer's slot, because that slot stands for the Server in an
    // online game.
    const int spot = playerSlot ? s.PlayerCutPosition : s.ComputerCutPosition;
    if (spot < 1 || spot > 52 || (!playerSlot && !s.ComputerCutValue.empty())) {
        return false;
    }
    table.ImgCutCards.setEnabled(false);
    if (!c.isOnline() || c.isClient()) {
        c.clearPendingAction();
        // This state stops the highlight from changing PlayerCutPosition and is what lets
        // ResolveCutForDeal go on to the player's slot.
        s.CutForDealState = CutForDealState::PlayerCut;
        table.TimerCutCardsHilite.setEnabled(false);
        table.LblDiscardNfo.setVisible(false);
        c.setPulseKeep("");
    } else {
        // The polling timer rests while the Server cuts; cutComputerSlot turns it on again to wait
        // for the Client.
        table.TimerLowCardDeals.setEnabled(false);
        c.setMainWindowEnabled(false);
        c.clearPendingAction();
    }
    ResolveCutForDeal();
    return true;
}

// Leaves the actual restart to the next timer tick, which sees CutAgain and calls
// PrepareCutForDeal. Both timers are stopped first so that no tick works on half-cleared state.
void CutForDeal::restartOffline()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    table.TimerLowCardDeals.setEnabled(false);
    table.TimerCutCardsHilite.setEnabled(false);
    table.FrameDeck.setVisible(false);
    s.ComputerCutValue.clear();
    s.PlayerCutValue.clear();
    table.ImgCutCards.setToolTipText({});
    s.ComputerCutPosition = s.PlayerCutPosition = 0;
    s.ComputerCutDone = false;
    c.setPulseKeep("");
    table.LblDiscardNfo.setVisible(false);
    table.Lblinfo2.setVisible(false);
    s.CutForDealState = CutForDealState::CutAgain;
    s.CuttingForDeal = false;
    table.TimerLowCardDeals.setEnabled(true);
}

// Chooses the step from the state alone, so callers need not know which cut is due. With the first
// cut made and no PlayerCut state, a call does nothing.
void CutForDeal::ResolveCutForDeal()
{
    const EngineState& s = m_context.state;
    if (s.ComputerCutValue.empty()) {
        cutComputerSlot();
    } else if (s.ComputerCutDone && s.CutForDealState == CutForDealState::PlayerCut) {
        cutPlayerSlot();
    }
}

// Shows the first cut and prepares the table for the second. The Client does not use its own
// highlight position here but the one received from the Server, and rejects anything outside 1 to
// 52 before it reaches the deck order.
void CutForDeal::cutComputerSlot()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    // Set before the card is read, so that the highlight, which is started again below for the
    // second cut, leaves ComputerCutPosition alone.
    s.ComputerCutDone = true;
    const auto showComputerSlot = [&] {
        const common::CardNumber card = cardAtPosition(s.DeckOrder, s.ComputerCutPosition);
        table.ImgCribCard[1].setPicture(c.cardFace(card));
        table.ImgCribCard[1].setVisible(true);
        s.ComputerCutValue = std::to_string(s.deckTables.DeckValue(card).number());
        s.ComputerCutName = s.deckTables.DeckRankName(card);
    };
    if (!c.isOnline() || c.isServer()) {
        showComputerSlot();
    } else if (c.online.ReceivedCutOrCardIndex >= 1 && c.online.ReceivedCutOrCardIndex <= 52) {
        s.ComputerCutPosition = c.online.ReceivedCutOrCardIndex;
        showComputerSlot();
    } else {
        c.rejectPeerData("the opponent's cut is off the deck");
        return;
    }

    if (!c.isOnline() || c.isClient()) {
        table.LblAnnouncePts.setCaption(c.text("Cut the Cards", "Coupe les Cartes"));
        table.ImgCutCards.setToolTipText(
            c.text("Click to Cut the Cards", "Click pour Couper les Cartes"));
        table.ImgCribCard[1].setToolTipText(!c.isOnline()
                ? c.text("PC Cut a ", "Ordi a Coupé un ") + s.ComputerCutName
                : c.text("Opponent Cut a ", "Adversaire a Coupé un ") + s.ComputerCutName);
        table.Lblinfo2.setCaption(
            c.text("Cut the Cards - Click on the Deck - Low Card Deals and Gets First Crib",
                "Coupe les Cartes - Click le Paquet - Petite Carte Aura le Premier Crib"));
    } else {
        table.LblAnnouncePts.setCaption(c.text("Opponent Cuts Next", "Adversaire va Couper"));
        table.ImgCutCards.setToolTipText({});
        table.ImgCribCard[1].setToolTipText(
            c.text("You Cut a ", "Tu as Coupé un ") + s.ComputerCutName);
        table.Lblinfo2.setCaption(
            c.text("Opponent will now Cut the Cards - Low Card Deals and Gets First Crib",
                "Adversaire Coupera Maintenant - Petite Carte Aura le Premier Crib"));
    }

    table.TimerCutCardsHilite.setEnabled(true);
    table.FrameDeck.setWidth(Pixels {211});
    centreDeckFrame(c);
    table.FrameDeck.setVisible(true);
    // Online the Server has cut: the Client cuts next on its own table.
    table.ImgCutCards.setEnabled(!c.isOnline() || c.isClient());

    c.promptStatusLine("KeepMSG");

    if (!c.isOnline()) {
        c.setMainWindowEnabled(true);
    } else if (c.isClient()) {
        c.owePlayerAction("Cut-LowCardDeals");
        c.setMainWindowEnabled(true);
    } else {
        // The position goes into the mailbox before the send that belongs to it.
        c.online.PeerCutOrCardIndex = s.ComputerCutPosition;
        c.sendToPeer("Server-Send-Pack", "Player-1-Cut");
    }
    // Online the timer is needed again to notice the peer's cut or a tie. Offline the player's
    // click drives the next step, so it stays off.
    if (c.isOnline()) {
        table.TimerLowCardDeals.setEnabled(true);
    }
}

// Shows the second cut and compares it with the first: different values go to m_decision, equal
// values clear both cuts and ask for a new round.
void CutForDeal::cutPlayerSlot()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    table.ImgCutCards.setEnabled(false);
    table.Lblinfo2.setVisible(false);
    table.TimerCutCardsHilite.setEnabled(false);

    // The same card is never cut twice.
    const int computerSpot = s.ComputerCutPosition;
    // Two more draws are tried, then the neighbouring spot is taken, which always differs. With
    // the computer at 17, draws of 17 and 17 give 18; with the computer at 52 the neighbour wraps
    // round to 1, since 53 would be off the deck.
    if (s.PlayerCutPosition == computerSpot) {
        const int first = c.die(52);
        if (first != computerSpot) {
            s.PlayerCutPosition = first;
        } else {
            const int second = c.die(52);
            s.PlayerCutPosition =
                second != computerSpot ? second : (computerSpot == 52 ? 1 : computerSpot + 1);
        }
    }

    const auto showPlayerSlot = [&](const std::string& tipEnglish, const std::string& tipFrench) {
        const common::CardNumber card = cardAtPosition(s.DeckOrder, s.PlayerCutPosition);
        table.ImgCribCard[2].setPicture(c.cardFace(card));
        table.ImgCribCard[2].setVisible(true);
        s.PlayerCutValue = std::to_string(s.deckTables.DeckValue(card).number());
        s.PlayerCutName = s.deckTables.DeckRankName(card);
        table.ImgCribCard[2].setToolTipText(c.text(tipEnglish, tipFrench) + s.PlayerCutName);
    };
    if (!c.isOnline() || c.isClient()) {
        showPlayerSlot("You Cut a ", "Tu as Coupé un ");
    } else if (c.takeInboxWord("Use-Player-2-Cut")) {
        const int cut = c.online.ReceivedCutOrCardIndex;
        if (cut < 1 || cut > 52) {
            c.rejectPeerData("the opponent's cut is off the deck");
            return;
        }
        // The received position replaces whatever the Server's own highlight had left in the
        // player's slot.
        s.PlayerCutPosition = cut;
        showPlayerSlot("Opponent Cut a ", "Adversaire a Coupé un ");
    }

    table.FrameDeck.setWidth(Pixels {310});
    centreDeckFrame(c);
    // Kept apart from PlayerCutPosition because a tie sets that to 0 below, while the Client still
    // has to send the spot it cut.
    if (c.isOnline() && c.isClient()) {
        c.online.PeerCutOrCardIndex = s.PlayerCutPosition;
    }

    const int playerValue = numberIn(s.PlayerCutValue);
    const int computerValue = numberIn(s.ComputerCutValue);
    if (playerValue != computerValue) {
        m_decision.decide(playerValue, computerValue);
        return;
    }
    table.LblAnnouncePts.setCaption(c.text("Must Cut Again", "Doit Couper Encore"));
    s.ComputerCutValue.clear();
    s.PlayerCutValue.clear();
    table.ImgCutCards.setToolTipText({});
    s.ComputerCutPosition = s.PlayerCutPosition = 0;
    s.CutForDealState = CutForDealState::None;
    s.ComputerCutDone = false;
    c.prompt(c.text("Cards Must be Cut Again - Both Players Cut the Same Card Value",
                 "Les Joueurs Doivent Couper Encore - Les Cartes ont la Même Valeur"),
        "");
    // Set only after the prompt call has returned, so the restart branch of the timer cannot run
    // before then.
    s.CutForDealState = CutForDealState::CutAgain;
    if (!table.TimerLowCardDeals.enabled()) {
        table.TimerLowCardDeals.setEnabled(true);
    }
    if (c.isOnline() && c.isClient()) {
        c.sendToPeer("Client-Send-Card", "Player-2-Cut");
    }
}

} // namespace corvandel::engine
