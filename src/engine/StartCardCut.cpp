// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StartCardCut.h"

#include "engine/CardBank.h"
#include "engine/GoCaption.h"
#include "engine/PlayPegging.h"
#include "engine/TableContext.h"
#include "engine/TableDisplay.h"
#include "engine/TablePlaces.h"
#include "windows/Form1.h"

#include <array>
#include <chrono>

namespace corvandel::engine {
namespace {

using common::Side;
using forms::Pixels;
using forms::Twips;
using std::chrono::milliseconds;

struct Spot
{
    int left;
    int top;
};

// The 40 spots over the undealt cards, twips in the deck frame; spot s turns position s + 12.
constexpr std::array<Spot, 40> kStartCutSpots {{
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
    {1270, 830},
    {100, 1070},
    {300, 1070},
    {490, 1070},
    {680, 1070},
    {880, 1070},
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
}};

// The tick on which the computer cuts, by a die of six.
constexpr std::array<int, 6> kComputerCutTicks {10, 8, 11, 12, 9, 14};
// The delay before the computer side leads.
constexpr std::array<int, 6> kComputerLeadDelays {3400, 3200, 3600, 3000, 2800, 2400};

constexpr int kJack = 11;

// Frame positions are worked out from lengths already reduced to whole pixels, not from twips.
int wholePixels(forms::Length length)
{
    return length.pixels().value;
}

} // namespace

StartCardCut::StartCardCut(TableContext& context, PlayPegging& playPegging)
    : m_context(context)
    , m_playPegging(playPegging)
{ }

// Sets the table for the cut and decides who makes it, but turns no card. The timer started at the
// end does the rest, guided by StartCardCutState: Playerdo waits for onDeckClicked, PCdo counts
// ticks, and Wait4StartCard waits for the opponent's message.
void StartCardCut::PrepareStartCardCut()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    s.GamePhase = GamePhase::CutStartCard;
    const bool playerDeals = s.Dealer == Side::Player;
    // The dealer's deck disappears because it is now shown in FrameDeck; turnStartCard brings it
    // back with the start card on it.
    if (playerDeals) {
        table.imgDeckBackPlayer.setVisible(false);
        table.ImgDeckPlayer.setVisible(false);
    } else {
        table.imgDeckBackPC.setVisible(false);
        table.ImgDeckComputer.setVisible(false);
    }

    table.FrameDeck.setWidth(Pixels {106});
    centreDeckFrameLeft(c);
    // The large layout centres the deck vertically, dividing by 2.0 so that an odd difference
    // keeps its half until the conversion. Otherwise the deck lies on the dealer's opposite side:
    // its bottom edge meets that of the computer's card frame when the player deals (a frame at
    // 10, 200 high, with a deck 150 high gives 60), or its top is 15 pixels below that of the
    // player's frame.
    if (c.services.layout.LargeLayout()) {
        table.FrameDeck.setTop(Pixels::fromDouble(
            (wholePixels(table.PicturePobbin.height()) - wholePixels(table.FrameDeck.height()))
            / 2.0));
    } else if (playerDeals) {
        table.FrameDeck.setTop(Pixels {wholePixels(table.FramePCCards.top())
            + wholePixels(table.FramePCCards.height()) - wholePixels(table.FrameDeck.height())});
    } else {
        table.FrameDeck.setTop(Pixels {wholePixels(table.FramePlayerCards.top()) + 15});
    }
    table.FrameDeck.setVisible(true);
    table.ImgCutCards.setEnabled(false);
    table.ImgCutCards.move(Twips {100}, Twips {120});
    // Marks the cut as under way. onDeckClicked and resumeOffline do nothing without it, and
    // turnStartCard clears it.
    s.CuttingStartCard = true;

    // Offline the side that does not deal cuts; online the same by the roles.
    const bool computerCuts = c.isOnline() ? c.dealsHere() : playerDeals;
    std::string_view keep;
    if (computerCuts) {
        table.ImgDeckCribP.setVisible(true);
        table.ImgDeckCribC.setVisible(false);
        table.ImgCutCards.setToolTipText({});
        if (c.isOnline()) {
            table.Lblinfo2.setCaption(c.text("Opponent will Cut the Cards to Find the Start-Card",
                "Adversaire va Couper les Cartes pour Trouver la Carte-Départ"));
            s.StartCardCutState = StartCardCutState::Wait4StartCard;
        } else {
            s.StartCutTicks = 0;
            // DealTick serves here as the number of the tick on which the computer cuts, and
            // StartCutTicks counts up to it from 0.
            s.DealTick = c.dieTable(kComputerCutTicks);
            table.Lblinfo2.setCaption(c.text("PC will Cut the Cards to Find the Start-Card",
                "Ordi va Couper les Cartes pour Trouver la Carte-Départ"));
            s.StartCardCutState = StartCardCutState::PCdo;
        }
        keep = "";
    } else {
        table.ImgDeckCribC.setVisible(true);
        table.ImgDeckCribP.setVisible(false);
        table.Lblinfo2.setCaption(c.text("Cut the Cards to Find the Start-Card",
            "Coupe les Cartes pour Trouver la Carte-Départ"));
        table.ImgCutCards.setToolTipText(
            c.text("Click to Find the Start-Card", "Click pour Trouver la Carte-Départ"));
        s.StartCardCutState = StartCardCutState::Playerdo;
        keep = "KeepMSG";
        // Only this branch lets the player click the deck; ImgCutCards was disabled above and
        // stays so when the other side cuts.
        c.setMainWindowEnabled(true);
        table.ImgCutCards.setEnabled(true);
        if (c.isOnline()) {
            c.owePlayerAction("Cut-StartCard");
        }
    }
    table.Lblinfo2.setVisible(true);
    c.promptStatusLine(keep);
    table.TimerStartCardHilite.setEnabled(true);
}

// Does not turn the card itself. It only sets PlayerNow, and the next timer tick makes the cut at
// the spot it draws then. Changing the state also makes a second click return false.
bool StartCardCut::onDeckClicked()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    if (!s.CuttingStartCard || s.StartCardCutState != StartCardCutState::Playerdo) {
        return false;
    }
    c.table.ImgCutCards.setEnabled(false);
    c.setPulseKeep("");
    c.clearPendingAction();
    s.StartCardCutState = StartCardCutState::PlayerNow;
    return true;
}

// If the player is to cut, only the window needs enabling. If the opponent was awaited, the wait
// becomes a computer cut. PlayerNow is left alone, since the next tick completes it.
void StartCardCut::resumeOffline()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    if (!s.CuttingStartCard) {
        return;
    }
    if (s.StartCardCutState == StartCardCutState::Playerdo) {
        c.setMainWindowEnabled(true);
        return;
    }
    if (s.StartCardCutState != StartCardCutState::Wait4StartCard) {
        return;
    }
    // The text is changed only if it is still the waiting message, so that a different message is
    // not overwritten.
    if (table.Lblinfo2.caption()
        == c.text("Opponent will Cut the Cards to Find the Start-Card",
            "Adversaire va Couper les Cartes pour Trouver la Carte-Départ")) {
        table.Lblinfo2.setCaption(c.text("PC will Cut the Cards to Find the Start-Card",
            "Ordi va Couper les Cartes pour Trouver la Carte-Départ"));
    }
    // The count must start again from 0, because the tick is tested for equality with DealTick: a
    // count already beyond 10 would never match. Here the cut comes on the tenth tick instead of
    // one chosen by the die.
    s.StartCutTicks = 0;
    s.DealTick = 10;
    s.StartCardCutState = StartCardCutState::PCdo;
    // The computer's cut depends on ticks, so a stopped timer has to run again.
    if (!table.TimerStartCardHilite.enabled()) {
        table.TimerStartCardHilite.setEnabled(true);
    }
}

// Each tick moves the highlight to a random spot and then checks whether the cut is due. The spot
// drawn on that same tick is the one handed to turnStartCard, so the highlight rests on it when
// the cut is made.
void StartCardCut::onTimerStartCardHilite()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    const int spot = c.die(40);
    const Spot place = kStartCutSpots[static_cast<std::size_t>(spot - 1)];
    moveCutHighlight(table.ShapeCutCards, place.left, place.top);
    table.ImgCutCards.setVisible(true);
    table.ShapeCutCards.setVisible(true);

    // On the chosen tick the state becomes PCnow and the code below acts on it at once, without
    // waiting for another tick.
    if (s.StartCardCutState == StartCardCutState::PCdo) {
        ++s.StartCutTicks;
        if (s.StartCutTicks == s.DealTick) {
            s.StartCardCutState = StartCardCutState::PCnow;
        }
    }
    // The message is asked for last, so it is taken from the inbox only while this side is waiting
    // for it.
    if (c.isOnline() && s.StartCardCutState == StartCardCutState::Wait4StartCard
        && c.takeInboxWord("Start-Card-Received")) {
        const int position = c.online.ReceivedStartCardPosition;
        // Positions 1 to 12 are the dealt cards, which leaves 13 to 52, the same range that spots
        // 1 to 40 give. A position outside it is refused before it can be used to look up a card,
        // and the state stays as it was.
        if (position < 13 || position > 52) {
            c.rejectPeerData("the opponent's start card is off the undealt cards");
            return;
        }
        s.StartCardCutState = StartCardCutState::PCnow;
    }
    if (s.StartCardCutState != StartCardCutState::PlayerNow
        && s.StartCardCutState != StartCardCutState::PCnow) {
        return;
    }
    // The order matters: turnStartCard finds out whether the card is a jack and sets the Nobs
    // state, which openThePlay reads first.
    turnStartCard(spot);
    openThePlay();
}

void StartCardCut::turnStartCard(int spot)
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    handFramesToPlayPositions(c);
    table.TimerStartCardHilite.setEnabled(false);

    // With spot s at position s + 12, spot 1 gives 13 and spot 40 gives 52. Online this is final
    // only for the side that cuts; the dealing side replaces it with the received position, so
    // that both tables turn the same position.
    int position = startCardPosition(spot);
    if (c.isOnline()) {
        if (!c.dealsHere()) {
            // Stored before sending, because the call below is not given the position.
            c.online.StartCardPosition = position;
            c.sendToPeer(c.isClient() ? "Client-Send-Card" : "Server-Send-Card", "Start-Card");
        } else {
            position = c.online.ReceivedStartCardPosition;
        }
    }
    const common::CardNumber card = cardAtPosition(s.DeckOrder, position);
    table.ImgStartCard.setPicture(c.cardFace(card));
    s.StartCardRank = cardFromBank(card).rank.number();
    s.StartCardValue = s.deckTables.DeckValue(card).number();
    s.StartCardSuit = s.deckTables.DeckSuitName(card);
    s.StartCardName = s.deckTables.DeckRankName(card);

    table.FrameDeck.setVisible(false);
    table.ImgCutCards.setVisible(false);
    table.ShapeCutCards.setVisible(false);
    if (s.Dealer == Side::Player) {
        table.imgDeckBackPlayer.setPicture(table.ImgStartCard.picture());
        table.imgDeckBackPlayer.setVisible(true);
        table.ImgDeckPlayer.setVisible(true);
    } else {
        table.imgDeckBackPC.setPicture(table.ImgStartCard.picture());
        table.imgDeckBackPC.setVisible(true);
        table.ImgDeckComputer.setVisible(true);
    }
    // The side that did not deal leads the play.
    s.play.NextToPlay = common::otherSide(s.Dealer);

    s.CuttingStartCard = false;
    table.Lblinfo2.setCaption({});
    s.StartCutTicks = 0;
    s.DealTick = 0;
    // A jack sends openThePlay down its pegging path. For another card the state stays PlayerNow
    // or PCnow and the play opens directly.
    if (s.StartCardRank == kJack) {
        s.GamePhase = GamePhase::PlayACard;
        s.StartCardCutState = StartCardCutState::Nobs;
    }
}

// Either pegs the dealer's jack or sets up the first lead. On the jack path it returns right after
// PegThePlay, so the turn, the prompts and the timer below are not set here.
void StartCardCut::openThePlay()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    if (s.StartCardCutState == StartCardCutState::Nobs) {
        if (!c.isOnline()) {
            s.ComputerHandValue = silentCountOfComputerHand(c);
        }
        // No card has been laid yet, so the last card is cleared and the pegging is called with
        // zeros.
        s.play.LastCardRank = s.play.LastCardValue = 0;
        m_playPegging.PegThePlay(s.Dealer, 0, 0);
        return;
    }
    s.GamePhase = GamePhase::PlayACard;
    // Online the player leads when the opponent deals; offline when the computer deals.
    const bool playerLeads = c.isOnline() ? !c.dealsHere() : s.Dealer == Side::Computer;
    // The timer is started whoever leads: after 1 second for the player, 2 seconds for an online
    // opponent, and between 2.4 and 3.6 seconds for the computer, drawn by the die so that its
    // pause varies.
    milliseconds delay {1000};
    std::string_view keep;
    if (playerLeads) {
        s.PlayTurn = PlayTurn::PlayerFirstCard;
        table.Lblinfo2.setCaption(
            c.text("You May Play a First Card Now when ready - double-click one of your 4 cards",
                "Jouer Une de vos 4 Cartes Maintenant - double-click quand vous voulez"));
        table.LblDiscardNfo.setCaption(
            c.text("Play a First Card Now when ready - double-click one of them",
                "Jouer Une de vos Cartes Maintenant - double-click sur elle"));
        keep = "KeepMSG";
        // Only an online game notes that the player owes a card.
        if (c.isOnline()) {
            c.owePlayerAction("Play-A-Card");
        }
        showGoCaption(table.LblGOPlyr, c.text("Play", "Jouer"), 16);
    } else {
        s.PlayTurn = PlayTurn::PCFirstCard;
        if (c.isOnline()) {
            delay = milliseconds {2000};
            table.Lblinfo2.setCaption(c.text("Opponent Will Now Play a First Card When Ready",
                "Adversaire va Jouer Une de ces 4 Cartes Maintenant"));
        } else {
            delay = milliseconds {c.dieTable(kComputerLeadDelays)};
            table.Lblinfo2.setCaption(c.text("PC Will Now Play a First Card When Ready",
                "Ordi va Jouer Une de ces 4 Cartes Maintenant"));
            showGoCaption(table.LblGOPC, c.text("Playing", "Pensif"), 16);
        }
        table.LblDiscardNfo.setCaption(table.Lblinfo2.caption());
        keep = "";
    }
    c.pulse(keep);
    table.TimerPCplay.setInterval(delay);
    table.TimerPCplay.setEnabled(true);
    // Ends the cut, so that no later check takes it for one still waiting or for a jack still to
    // be pegged.
    s.StartCardCutState = StartCardCutState::None;
    // Offline the computer's hand is counted silently on both paths, here and before the jack is
    // pegged; online this is skipped.
    if (!c.isOnline()) {
        s.ComputerHandValue = silentCountOfComputerHand(c);
    }
}

} // namespace corvandel::engine
