// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Deal.h"

#include "engine/CardBank.h"
#include "engine/HandSort.h"
#include "engine/TableContext.h"
#include "engine/TableDisplay.h"
#include "engine/TablePlaces.h"
#include "windows/Form1.h"

#include <chrono>
#include <utility>

namespace corvandel::engine {
namespace {

using common::Side;
using std::chrono::milliseconds;

// The first card waits 2.2 seconds and the others follow every half second. Twelve ticks show the
// twelve cards, the last after about 7.7 seconds, and the thirteenth ends the animation.
constexpr milliseconds kFirstCardDelay {2200};
constexpr milliseconds kCardInterval {500};
constexpr int kLastDealTick = 13;

// Exchanges two cards of one hand in all five parallel arrays. A slot is one card only as long as
// rank, value, suit, name and picture move together, so a field added to the hand must be swapped
// here too.
template <int N>
void swapSlots(OneBased<int, N>& ranks,
    OneBased<int, N>& values,
    OneBased<std::string, N>& suits,
    OneBased<std::string, N>& rankNames,
    forms::ControlArray<forms::Image>& pictures,
    int first,
    int second)
{
    std::swap(ranks[first], ranks[second]);
    std::swap(values[first], values[second]);
    std::swap(suits[first], suits[second]);
    std::swap(rankNames[first], rankNames[second]);
    forms::PicturePtr picture = pictures[first].picture();
    pictures[first].setPicture(pictures[second].picture());
    pictures[second].setPicture(std::move(picture));
}

} // namespace

Deal::Deal(TableContext& context)
    : m_context(context)
{ }

// Locks the window, clears the table and then decides whose deck order is used. PeerWaitState
// carries that choice into ShuffleAndDeal: empty means draw an order here, Get-Deck means use the
// one received. The window stays locked until endAnimation, except where no role matches.
void Deal::LblShuffleDeal_Click()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    c.setMainWindowEnabled(false);
    c.clearPendingAction();

    table.LblDiscardNfo.setVisible(false);
    table.ShapeDeck.setVisible(false);
    table.ImgShuffleDeal.setVisible(false);
    table.LblShuffleDeal.setVisible(false);
    table.ImgCompCard.hideAll();
    table.ImgCompBack.hideAll();
    table.ImgPlyrCard.hideAll();
    table.ImgCompCardPlayed.hideAll();
    table.ImgHandCardPC.hideAll();
    table.ImgPlyrCardPlayed.hideAll();
    table.ImgHandCardPlyr.hideAll();
    table.ImgCribPyr.setVisible(false);
    table.ImgCribPC.setVisible(false);
    hideDeckPiles(c);

    // The computer side takes its peg colour.
    const int colour = c.services.layout.ComputerPegColour();
    const forms::PicturePtr peg = c.services.pictures.pegPicture(colour);
    for (forms::Image* mark : {&table.ImgGWC,
             &table.ImgColorPC,
             &table.ImgPeg1Com,
             &table.ImgPeg2Com,
             &table.ImgOnBoardPC}) {
        mark->setPicture(peg);
    }
    table.ImgBulbPC.setPicture(c.services.pictures.thermometerBulb(colour));
    table.ImgThermoPC.setPicture(c.services.pictures.thermometerBar(colour));
    // Only colours 1 to 8 are written back to the layout; any other number still goes to the
    // picture lookups above but is not stored.
    if (colour >= 1 && colour <= 8) {
        c.services.layout.setComputerPegColourStore(c.services.layout.pegColour(colour));
    }

    placeCardsForDeal(c);
    for (forms::Frame* frame : {&table.FramePCCards, &table.FramePlayerCards}) {
        frame->setWidth(forms::Pixels {572});
        frame->setHeight(forms::Pixels {273});
    }
    layOutHandFrames(c);
    table.FramePCCards.setVisible(true);
    table.FramePlayerCards.setVisible(true);
    table.FrameDeck.setHeight(forms::Pixels {143});
    table.FrameDeck.setWidth(forms::Pixels {106});
    centreDeckFrame(c);

    if (!c.isOnline()) {
        c.online.PeerWaitState.clear();
        ShuffleAndDeal();
        return;
    }
    const bool serverDeals = c.online.DealerRole == "Server";
    const bool clientDeals = c.online.DealerRole == "Client";
    // The Client deals nothing in this call. It sends its cut, which the Server needs to settle
    // the dealer on its side, and waits for the order.
    if (serverDeals && c.isClient()) {
        // The Client's cut for deal is still in PeerCutOrCardIndex; the Server's order follows.
        c.online.PeerWaitState = "wait";
        c.services.link.startNeedData();
        c.sendToPeer("Client-Send-Card", "Player-2-Cut");
    } else if (clientDeals && c.isServer()) {
        c.online.PeerWaitState = "Get-Deck";
        ShuffleAndDeal();
    } else if (clientDeals && c.isClient()) {
        // The subtype is chosen before the shuffle so that ShuffleAndDeal sends the deck under it
        // instead of falling back to P2-New-Deck; the Server then learns of the cut and the new
        // order from one message.
        c.online.MessageSubtype = "P2Cut-New-Deck";
        c.online.PeerWaitState.clear();
        ShuffleAndDeal();
    } else if (serverDeals && c.isServer()) {
        c.online.PeerWaitState.clear();
        ShuffleAndDeal();
    } else {
        // Roles that match no case deal nothing, and must not leave the table locked.
        c.setMainWindowEnabled(true);
    }
}

// Settles the deck order, fills both hands from it and starts the animation. The dealing side
// draws and sends the order; the other side takes over the received one, so both tables show the
// same deal.
void Deal::ShuffleAndDeal()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    // takeReceivedOrder runs only in the Get-Deck state. If it fails, the wait is cleared and the
    // call ends before any hand or timer is touched.
    if (c.isOnline() && c.online.PeerWaitState == "Get-Deck" && !takeReceivedOrder()) {
        c.online.PeerWaitState.clear();
        c.rejectPeerData("the dealer's deck is missing");
        return;
    }
    c.sound("KXBSHUFFLE");
    s.deckTables.rebuildForShuffle(c.french());
    // Any wait word still set here means DeckOrder must be kept as it is. Drawing again would make
    // this table differ from the dealer's.
    if (c.online.PeerWaitState.empty()) {
        s.DeckOrder = drawDeckOrder(c.random);
        if (c.isOnline()) {
            if (c.isServer()) {
                c.online.MessageSubtype = "P1-New-Deck";
                c.sendToPeer("Server-Send-Pack", c.online.MessageSubtype);
            } else {
                // An empty subtype means this deal does not follow straight from the cut, so there
                // is no cut to announce with the deck.
                if (c.online.MessageSubtype.empty()) {
                    c.online.MessageSubtype = "P2-New-Deck";
                }
                c.sendToPeer("Client-Send-Pack", c.online.MessageSubtype);
            }
        }
    }
    c.online.PeerWaitState.clear();
    // The computer's hand is sorted at once because only card backs are shown for it. The player's
    // hand keeps its dealt order during the animation and is sorted when that ends.
    dealHands();
    sortComputerHand();
    c.table.TimerDeal.setInterval(kFirstCardDelay);
    c.table.TimerDeal.setEnabled(true);
}

// Checks everything before it changes anything: on false the mailbox, the deck order and the inbox
// are as they were. The accepted subtypes depend on the side, the Server taking only P2 decks and
// the Client only the P1 deck.
bool Deal::takeReceivedOrder()
{
    TableContext& c = m_context;
    OnlineMailbox& online = c.online;
    // Only a fresh deck of the opponent's new deal, never the one of an earlier deal.
    const bool ofOpponent = c.isServer() ? online.ReceivedDeckSubtype == "P2Cut-New-Deck"
            || online.ReceivedDeckSubtype == "P2-New-Deck"
                                         : online.ReceivedDeckSubtype == "P1-New-Deck";
    const std::optional<engine::DeckOrder> received = deckOrderFrom(online.ReceivedDeck);
    if (!online.ReceivedDeckFresh || !ofOpponent || !received) {
        return false;
    }
    online.ReceivedDeckFresh = false;
    c.state.DeckOrder = *received;
    // The wait for the dealer's order is over: its prompt stops pulsing.
    c.setPulseKeep("");
    c.takeInboxWord(c.isServer() ? "P2-and-New-Deck" : "Deck-and-P1-New-Deck");
    return true;
}

// Fills slots 1 to 6 of both hands from DeckOrder without showing a card. The two position
// functions trade places with the dealer, so Dealer, DeckOrder and the rebuilt deck tables must
// all be set beforehand.
void Deal::dealHands()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    s.HandsDealt = true;
    const bool playerDeals = s.Dealer == Side::Player;
    for (int slot = 1; slot <= 6; ++slot) {
        const int playerPosition =
            playerDeals ? dealerDealPosition(slot) : nonDealerDealPosition(slot);
        const int computerPosition =
            playerDeals ? nonDealerDealPosition(slot) : dealerDealPosition(slot);
        const common::CardNumber playerNumber = cardAtPosition(s.DeckOrder, playerPosition);
        const common::CardNumber computerNumber = cardAtPosition(s.DeckOrder, computerPosition);
        table.ImgPlyrCard[slot].setPicture(c.cardFace(playerNumber));
        s.PlayerRanks[slot] = cardFromBank(playerNumber).rank.number();
        s.PlayerValues[slot] = s.deckTables.DeckValue(playerNumber).number();
        s.PlayerSuits[slot] = s.deckTables.DeckSuitName(playerNumber);
        s.PlayerRankNames[slot] = s.deckTables.DeckRankName(playerNumber);
        table.ImgCompCard[slot].setPicture(c.cardFace(computerNumber));
        s.ComputerRanks[slot] = cardFromBank(computerNumber).rank.number();
        s.ComputerValues[slot] = s.deckTables.DeckValue(computerNumber).number();
        s.ComputerSuits[slot] = s.deckTables.DeckSuitName(computerNumber);
        s.ComputerRankNames[slot] = s.deckTables.DeckRankName(computerNumber);
    }
}

// The sort counts from 0 and the slots from 1, hence the added 1: an exchange of 0 and 3 swaps
// slots 1 and 4. The rank is the key, not the value.
void Deal::sortComputerHand()
{
    EngineState& s = m_context.state;
    exchangeSortByRank(
        6,
        [&](int i) { return s.ComputerRanks[i + 1]; },
        [&](int i, int j) {
            swapSlots(s.ComputerRanks,
                s.ComputerValues,
                s.ComputerSuits,
                s.ComputerRankNames,
                m_context.table.ImgCompCard,
                i + 1,
                j + 1);
        });
}

void Deal::SortPlayerHand()
{
    EngineState& s = m_context.state;
    exchangeSortByRank(
        6,
        [&](int i) { return s.PlayerRanks[i + 1]; },
        [&](int i, int j) {
            swapSlots(s.PlayerRanks,
                s.PlayerValues,
                s.PlayerSuits,
                s.PlayerRankNames,
                m_context.table.ImgPlyrCard,
                i + 1,
                j + 1);
        });
}

// Shows one card a tick. DealTick must be 0 when the timer is started for a new deal; a count
// still at 13 would go straight to endAnimation.
void Deal::onTimerDeal()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    if (s.DealTick < kLastDealTick) {
        ++s.DealTick;
    }
    if (s.DealTick == 1) {
        // Of eight faces, two give the first sound, four the second and two the third. The pick is
        // made on the first tick and kept for the whole deal.
        const int face = c.die(8);
        s.DealSound = face <= 2 ? "KXBWS1" : (face <= 6 ? "KXBMN" : "KXBWS2");
        table.TimerDeal.setInterval(kCardInterval);
    }
    c.sound(s.DealSound);
    if (s.DealTick <= 12) {
        // Odd ticks show the non-dealer's cards, even ticks the dealer's, one slot each.
        const bool nonDealersCard = s.DealTick % 2 == 1;
        // Ticks 1 and 2 give slot 1, ticks 11 and 12 give slot 6.
        const int slot = (s.DealTick + 1) / 2;
        // The player gets this card when both sides of the comparison agree. With the player
        // dealing, tick 4 is a dealer's card and the computer is not the dealer, so false equals
        // false and the player's slot 2 appears.
        const bool playersCard = nonDealersCard == (s.Dealer == Side::Computer);
        if (playersCard) {
            table.ImgPlyrCard[slot].setVisible(true);
        } else {
            table.ImgCompBack[slot].setVisible(true);
        }
        return;
    }
    endAnimation();
}

// Stops the timer, restores the long first delay for the next deal and opens the discard phase.
void Deal::endAnimation()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    s.DealSound.clear();
    table.TimerDeal.setEnabled(false);
    table.TimerDeal.setInterval(kFirstCardDelay);

    table.FrameDeck.setVisible(false);
    showDeckPile(c, s.Dealer);

    const bool playerDeals = s.Dealer == Side::Player;
    const std::string throwPrompt = playerDeals
        ? c.text("Right-Click On Two Cards to Discard Them into Your Crib",
            "Click-Droite Sur Deux Cartes Pour Jeters Dans Ton Crib")
        : c.text("Right-Click On Two Cards to Discard Them into PC's Crib",
            "Click-Droite Sur Deux Cartes Pour Jeters Dans Crib de l'Ordi");
    table.LblDiscardNfo.setCaption(throwPrompt);
    s.DiscardAllowed = true;
    table.Lblinfo2.setCaption(throwPrompt);

    // Sorting comes before the cards are enabled, so a slot number the player clicks already
    // refers to the final order.
    SortPlayerHand();
    if (c.isOnline()) {
        c.owePlayerAction("Discard2Cards");
    }
    s.GamePhase = GamePhase::Discard2Cards;
    // Ends the lock set by LblShuffleDeal_Click, once the phase and the prompt are in place.
    c.setMainWindowEnabled(true);
    table.FramePlayerCards.setEnabled(true);
    for (int slot = 1; slot <= 6; ++slot) {
        table.ImgPlyrCard[slot].setEnabled(true);
    }
    c.pulse("KeepMSG");
}

} // namespace corvandel::engine
