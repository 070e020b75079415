// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CribThrows.h"

#include "engine/ComputerOpponent.h"
#include "engine/CribCards.h"
#include "engine/FaceDownOrders.h"
#include "engine/StartCardCut.h"
#include "engine/TableContext.h"
#include "engine/TableDisplay.h"
#include "engine/TablePlaces.h"
#include "windows/Form1.h"

#include <chrono>
#include <utility>

namespace corvandel::engine {
namespace {

using common::Side;
using forms::Twips;

// Moves two cards from each hand into the crib. The player's picks sit in PlayerThrow1 and
// PlayerThrow2, with 0 for none, and can be taken back until LblDiscard_Click commits them. The
// second pair then comes from the timer and ComputerDiscard, or online from TakeOpponentDiscards.
// Both close up the other hand, sort the full crib and hand over to the start card cut.
// PlayerFirstCribSlot, set by the commit, tells them which crib slots are still free.
constexpr std::array<int, 6> kComputerThrowDelays {1200, 1500, 1800, 2700, 2400, 2100};

} // namespace

CribThrows::CribThrows(TableContext& context, StartCardCut& startCardCut)
    : m_context(context)
    , m_startCardCut(startCardCut)
{ }

void CribThrows::throwCard(int slot)
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    // The last two tests keep one card from filling both throws, a pair that LblDiscard_Click
    // would refuse.
    if (!s.DiscardAllowed || slot < 1 || slot > 6 || slot == s.PlayerThrow1
        || slot == s.PlayerThrow2) {
        return;
    }
    const bool playerDeals = s.Dealer == Side::Player;
    if (s.PlayerThrow1 == 0) {
        // The first throw is shown in played image 1 and the second in image 4; takeBack relies on
        // this pairing.
        forms::Image& thrown = table.ImgPlyrCardPlayed[1];
        thrown.setPicture(table.ImgPlyrCard[slot].picture());
        thrown.setLeft(Twips {playerDeals ? 2160 : 2320});
        thrown.setVisible(true);
        // The hand image is hidden but keeps its picture, which LblDiscard_Click later copies into
        // the crib.
        table.ImgPlyrCard[slot].setVisible(false);
        s.PlayerThrow1 = slot;
        table.LblDiscardNfo.setVisible(false);
        table.Lblinfo2.setVisible(false);
        c.setPulseKeep("");
        c.sound("KXBDSCRD");
        // True when the first throw was taken back while the second stayed: this card then
        // completes the pair.
        if (s.PlayerThrow2 != 0) {
            showDiscardButton();
            showKeepHint();
        }
    } else if (s.PlayerThrow2 == 0) {
        forms::Image& thrown = table.ImgPlyrCardPlayed[4];
        thrown.setPicture(table.ImgPlyrCard[slot].picture());
        thrown.setLeft(Twips {playerDeals ? 4680 : 4840});
        thrown.setVisible(true);
        table.ImgPlyrCard[slot].setVisible(false);
        s.PlayerThrow2 = slot;
        c.sound("KXBDSCRD");
        showDiscardButton();
        showKeepHint();
    } else {
        showKeepHint();
    }
}

void CribThrows::takeBack(int playedSlot)
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    if (!s.DiscardAllowed || s.DealPending) {
        return;
    }
    // Points at the state field itself, so one path below can restore the card and zero the right
    // throw.
    int* throwSlot = nullptr;
    if (playedSlot == 1 && s.PlayerThrow1 != 0) {
        throwSlot = &s.PlayerThrow1;
    } else if (playedSlot == 4 && s.PlayerThrow2 != 0) {
        throwSlot = &s.PlayerThrow2;
    } else {
        return;
    }
    table.ImgPlyrCard[*throwSlot].setPicture(table.ImgPlyrCardPlayed[playedSlot].picture());
    table.ImgPlyrCard[*throwSlot].setVisible(true);
    table.ImgPlyrCardPlayed[playedSlot].setVisible(false);
    *throwSlot = 0;
    // With a throw missing there is no pair to confirm, so the button goes.
    table.ImgDiscard.setVisible(false);
    table.LblDiscard.setVisible(false);
    c.setPulseKeep("Keep-Sound");
    c.sound("KXBHIGHRISESND");
    // The request for two cards returns once neither throw is left; with one still out, the
    // present prompt stands.
    if (s.PlayerThrow1 != 0 || s.PlayerThrow2 != 0) {
        return;
    }
    std::string prompt;
    if (s.Dealer == Side::Player) {
        prompt = c.text("Right-Click On Two Cards to Discard Them into Your Crib",
            "Click-Droite Sur Deux Cartes Pour Jeters Dans Ton Crib");
    } else if (!c.isOnline()) {
        prompt = c.text("Right-Click On Two Cards to Discard Them into PC's Crib",
            "Click-Droite Sur Deux Cartes Pour Jeters Dans Crib de l'Ordi");
    } else {
        prompt = c.text("Right-Click On Two Cards to Discard Them into Opponent's Crib",
            "Click-Droite Sur Deux Cartes Pour Jeters Dans Crib de l'Adversaire");
    }
    c.prompt(prompt, "Keep-Sound");
}

void CribThrows::showDiscardButton()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    const bool playerDeals = c.state.Dealer == Side::Player;
    // The button sits 160 twips further left when the player deals, the same shift throwCard gives
    // the thrown cards.
    table.ImgDiscard.move(Twips {playerDeals ? 3680 : 3840}, Twips {960});
    table.LblDiscard.move(Twips {playerDeals ? 3780 : 3940}, Twips {990});
    table.ImgDiscard.setVisible(true);
    table.LblDiscard.setVisible(true);
    table.LblDiscardNfo.setTop(Twips {-20});
}

void CribThrows::showKeepHint()
{
    TableContext& c = m_context;
    c.prompt(c.text("Right-Click on a Discard to change your mind and Keep the Card",
                 "Click-Droite sur une Carte Jetée pour Garder cette Carte"),
        "KeepMSG");
}

// Commits the two throws. Returns false, with nothing changed, unless both lie in 1..6 and differ.
bool CribThrows::LblDiscard_Click()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    if (s.PlayerThrow1 < 1 || s.PlayerThrow1 > 6 || s.PlayerThrow2 < 1 || s.PlayerThrow2 > 6
        || s.PlayerThrow1 == s.PlayerThrow2) {
        return false;
    }
    c.clearPendingAction();
    table.FramePlayerCards.setEnabled(false);
    c.setMainWindowEnabled(false);
    c.setPulseKeep("");
    table.ImgDiscard.setVisible(false);
    table.LblDiscard.setVisible(false);
    // From here on throwCard and takeBack do nothing, and resumeOffline can tell that the throws
    // are committed.
    s.DiscardAllowed = false;
    table.LblDiscardNfo.setVisible(false);
    table.ImgPlyrCardPlayed[1].setVisible(false);
    table.ImgPlyrCardPlayed[4].setVisible(false);
    // throwCard moved images 1 and 4 to show the throws; all four go back to their places in the
    // played row.
    for (int slot = 1; slot <= 4; ++slot) {
        table.ImgPlyrCardPlayed[slot].setLeft(
            Twips {kPlayedRowLefts[static_cast<std::size_t>(slot - 1)]});
    }
    c.sound("KXBDSCRD");
    showCribPile(c, false, 7020);

    // Crib slots 1 and 2 hold the Server side's throws online, slots 3 and 4 the Client side's.
    const int firstCribSlot = c.isOnline() && c.isClient() ? 3 : 1;
    // Kept in the state because the other pair must later go into the other two slots, even if
    // online play ends in between and the Client role no longer applies.
    s.PlayerFirstCribSlot = firstCribSlot;
    const std::array<int, 2> thrown {s.PlayerThrow1, s.PlayerThrow2};
    // The throws are copied while the hand still has its six slots; closeUpHand below overwrites
    // some of them.
    for (int i = 0; i < 2; ++i) {
        const int handSlot = thrown[static_cast<std::size_t>(i)];
        throwIntoCrib(s,
            table.ImgCribCard[firstCribSlot + i],
            firstCribSlot + i,
            s.PlayerRanks,
            s.PlayerValues,
            s.PlayerSuits,
            s.PlayerRankNames,
            table.ImgPlyrCard[handSlot],
            handSlot);
    }
    if (c.isOnline()) {
        (c.isClient() ? c.online.ClientDiscards : c.online.ServerDiscards) = thrown;
    }

    closeUpHand(s.PlayerRanks,
        s.PlayerValues,
        s.PlayerSuits,
        s.PlayerRankNames,
        table.ImgPlyrCard,
        table.ImgHandCardPlyr,
        keptSlotsWithout(s.PlayerThrow1, s.PlayerThrow2));
    for (int slot = 1; slot <= 4; ++slot) {
        table.ImgHandCardPlyr[slot].move(
            Twips {kKeptCardLefts[static_cast<std::size_t>(slot - 1)]}, Twips {kPlayerCardsTop});
    }
    for (int slot = 1; slot <= 6; ++slot) {
        table.ImgPlyrCard[slot].setVisible(false);
    }
    for (int slot = 1; slot <= 4; ++slot) {
        table.ImgHandCardPlyr[slot].setVisible(true);
    }
    table.Lblinfo2.setCaption({});

    if (c.isOnline()) {
        // Online the second pair comes from the peer, so the computer's timer is not armed. The
        // wait state is set before the throws are sent, so it is in place when an answer arrives.
        c.online.PeerWaitState = "Wait4Discard";
        c.services.link.startNeedData();
        c.sendToPeer(
            c.isClient() ? "Client-Send-Discards" : "Server-Send-Discards", "Player-Discards");
        return true;
    }
    armComputerDiscard();
    return true;
}

void CribThrows::armComputerDiscard()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    table.TimerPCdiscard.setInterval(std::chrono::milliseconds {c.dieTable(kComputerThrowDelays)});
    // The flag goes up before the timer runs, since onTimerPCdiscard ignores a tick without it.
    c.state.ComputerDiscardArmed = true;
    table.TimerPCdiscard.setEnabled(true);
}

// Picks up the discard stage without a peer, and expects isOnline to be false by then. Two
// uncommitted picks are committed at once, which also arms the computer's timer; with no pick
// made, the window is enabled so the player can choose.
void CribThrows::resumeOffline()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    const bool bothChosen = s.PlayerThrow1 != 0 && s.PlayerThrow2 != 0;
    if (!s.DiscardAllowed) {
        // The player's throws are in the crib already: only the computer's are still to come.
        if (bothChosen && !s.ComputerDiscardArmed) {
            // A timer that is already armed is left alone, so its delay does not start over.
            armComputerDiscard();
        }
        return;
    }
    if (bothChosen) {
        LblDiscard_Click();
    } else if (s.PlayerThrow1 == 0 && s.PlayerThrow2 == 0) {
        c.setMainWindowEnabled(true);
    }
}

void CribThrows::onTimerPCdiscard()
{
    EngineState& s = m_context.state;
    // One arming gives one throw, so the timer is stopped before anything else.
    m_context.table.TimerPCdiscard.setEnabled(false);
    if (!s.ComputerDiscardArmed) {
        return;
    }
    s.ComputerDiscardArmed = false;
    ComputerDiscard();
}

void CribThrows::ComputerDiscard()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    c.setMainWindowEnabled(false);

    const std::array<common::Card, 6> hand {computerCard(c, 1),
        computerCard(c, 2),
        computerCard(c, 3),
        computerCard(c, 4),
        computerCard(c, 5),
        computerCard(c, 6)};
    const ThrowChoice choice = c.services.opponent.ComputerDiscard(hand, s.Dealer);
    s.ComboIndex = 0;
    // Takes the pair of slots the player did not fill: 3 and 4 after the player's 1 and 2, or 1
    // and 2 after the player's 3 and 4.
    const int firstCribSlot = s.PlayerFirstCribSlot == 3 ? 1 : 3;
    for (int i = 0; i < 2; ++i) {
        const int handSlot = choice.thrownSlots[static_cast<std::size_t>(i)];
        throwIntoCrib(s,
            table.ImgCribCard[firstCribSlot + i],
            firstCribSlot + i,
            s.ComputerRanks,
            s.ComputerValues,
            s.ComputerSuits,
            s.ComputerRankNames,
            table.ImgCompCard[handSlot],
            handSlot);
    }
    // Source and target faces are both ImgCompCard here, and the in-place copy depends on
    // keptSlots being in slot order.
    closeUpHand(s.ComputerRanks,
        s.ComputerValues,
        s.ComputerSuits,
        s.ComputerRankNames,
        table.ImgCompCard,
        table.ImgCompCard,
        choice.keptSlots);
    // faceDownOrder names the new slots 1..4, so the hand must be closed up first.
    layOutFaceDown(c, choice.faceDownOrder);
    // Sorted once all four cards are in. Afterwards a crib slot no longer tells who threw its
    // card.
    sortCrib(c);
    c.sound("KXBDSCRD");
    showCribPile(c, true, 6640);
    s.play.ComputerCardInHand.fill(true);
    s.play.PlayerCardInHand.fill(true);
    m_startCardCut.PrepareStartCardCut();
}

void CribThrows::TakeOpponentDiscards()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    // Once a deal, after this side's own throws.
    if (s.GamePhase != GamePhase::Discard2Cards || s.OpponentDiscardsTaken || s.DiscardAllowed
        || s.PlayerThrow1 == 0 || s.PlayerThrow2 == 0) {
        return;
    }
    // A server reads the client's throws and a client the server's, the reverse of what
    // LblDiscard_Click stores.
    const std::array<int, 2> thrown =
        c.isServer() ? c.online.ClientDiscards : c.online.ServerDiscards;
    // The pair comes from the peer, so range and difference are checked before either value is
    // used as an index. A 0, a 7 or the same slot twice ends here with hand and crib untouched.
    for (const int slot : thrown) {
        if (slot < 1 || slot > 6 || thrown[0] == thrown[1]) {
            c.rejectPeerData("the opponent's throws are off the hand");
            return;
        }
    }
    // Set before the cards move: once the hand is closed up, the same slot numbers would name
    // other cards, so a second run must not get this far.
    s.OpponentDiscardsTaken = true;
    // Both machines put the Server side's pair in slots 1 and 2, so the two cribs have the same
    // order before sorting and cards of equal rank end up alike.
    const int firstCribSlot = s.PlayerFirstCribSlot == 3 ? 1 : 3;
    for (int i = 0; i < 2; ++i) {
        const int handSlot = thrown[static_cast<std::size_t>(i)];
        throwIntoCrib(s,
            table.ImgCribCard[firstCribSlot + i],
            firstCribSlot + i,
            s.ComputerRanks,
            s.ComputerValues,
            s.ComputerSuits,
            s.ComputerRankNames,
            table.ImgCompCard[handSlot],
            handSlot);
    }
    closeUpHand(s.ComputerRanks,
        s.ComputerValues,
        s.ComputerSuits,
        s.ComputerRankNames,
        table.ImgCompCard,
        table.ImgCompCard,
        keptSlotsWithout(thrown[0], thrown[1]));
    // The roll less 1 indexes the table, so 1 picks entry 0 and 24 picks entry 23. The order
    // changes where the backs lie, not which slot holds which card.
    layOutFaceDown(c, kFaceDownOrders[static_cast<std::size_t>(c.die(24) - 1)]);
    sortCrib(c);
    c.sound("KXBDSCRD");
    showCribPile(c, true, 6640);
    s.play.PlayerCardInHand.fill(true);
    s.play.ComputerCardInHand.fill(true);
    // Comes last, when both hands are down to four cards and the crib is complete.
    m_startCardCut.PrepareStartCardCut();
}

} // namespace corvandel::engine
