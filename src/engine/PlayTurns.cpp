// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PlayTurns.h"

#include "engine/ComputerOpponent.h"
#include "engine/GoCaption.h"
#include "engine/PlayPegging.h"
#include "engine/PlayScoring.h"
#include "engine/Show.h"
#include "engine/TableContext.h"
#include "engine/TableDisplay.h"
#include "engine/TablePlaces.h"
#include "windows/Form1.h"

#include <chrono>

namespace corvandel::engine {
namespace {

using common::Side;
using forms::Twips;

// Drives whose turn it is in the play, from timer ticks and the player's clicks, until the hands
// are ready to be counted. Each turn records the card or GO in the shared state first and then
// calls PegThePlay, which scores it and hands the turn on. PlayStage and PlayTurn tell the next
// tick what to do. When a count has ended, AfterCountReset picks the next leader or starts the
// show. Online, the opponent's card comes from the inbox; offline, the computer chooses it. Hand
// slots run 1..4 here, but the held flags are stored from 0.
bool fits(int count, int value)
{
    return count + value <= 31;
}

} // namespace

PlayTurns::PlayTurns(TableContext& context, PlayPegging& playPegging, Show& show)
    : m_context(context)
    , m_playPegging(playPegging)
    , m_show(show)
{ }

void PlayTurns::stopTimer()
{
    m_context.table.TimerPCplay.setEnabled(false);
}

// Runs the one step that PlayStage and PlayTurn ask for. PlayStage is tested first, so while it
// holds a show or count-reset stage no turn branch can run. The branches stop the timer before
// they act, since the step may start it again for the next wait.
void PlayTurns::onTimerPCplay()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    const bool online = c.isOnline();
    if (s.PlayStage == PlayStage::HandTotals) {
        stopTimer();
        for (forms::Control* total : {static_cast<forms::Control*>(&table.ImgWinPlyr),
                 static_cast<forms::Control*>(&table.ImgWinPC),
                 static_cast<forms::Control*>(&table.LblPtsTotalPyr),
                 static_cast<forms::Control*>(&table.LblPtsTotalPC),
                 static_cast<forms::Control*>(&table.ImgPtsTotalPyr),
                 static_cast<forms::Control*>(&table.ImgPtsTotalPC)}) {
            total->setVisible(false);
        }
        m_show.NextShowStep();
    } else if (s.PlayStage == PlayStage::doAnother31 || s.PlayStage == PlayStage::CountHandPoints) {
        table.ImgPts311.setVisible(false);
        table.ImgPts312.setVisible(false);
        stopTimer();
        // PlayStage is left alone here because AfterCountReset reads it to choose between a new
        // lead and the show.
        s.PlayTurn = PlayTurn::None;
        AfterCountReset();
    } else if (!online && s.PlayTurn == PlayTurn::PCFirstCard) {
        stopTimer();
        // FirstCard makes ComputerPlayCard start its hand record afresh; PlayCard keeps the
        // record.
        s.PlayTurn = PlayTurn::FirstCard;
        ComputerPlayCard();
    } else if (!online && s.PlayTurn == PlayTurn::PCthinkAgain) {
        stopTimer();
        s.PlayTurn = PlayTurn::PlayCard;
        s.PlayStage = PlayStage::None;
        ComputerPlayCard();
    } else if (s.PlayTurn == PlayTurn::PlayerFirstCard) {
        stopTimer();
        s.PlayTurn = PlayTurn::FirstCard;
        c.setMainWindowEnabled(true);
        table.FramePlayerCards.setEnabled(true);
    } else if (s.PlayTurn == PlayTurn::PlayerthinkAgain) {
        stopTimer();
        s.PlayStage = PlayStage::None;
        // The computer's GO is still on display, so it is replaced by the prompt to play, and
        // online the player's move becomes owed.
        if (s.ComputerGoShown) {
            table.LblGOPC.setVisible(false);
            showGoCaption(table.LblGOPlyr, c.text("Play", "Jouer"), 16);
            c.sound("KXBFRMZ");
            s.ComputerGoShown = false;
            if (online) {
                c.owePlayerAction("Play-A-Card");
            }
        }
        s.PlayTurn = PlayTurn::PlayCard;
        c.setMainWindowEnabled(true);
        table.FramePlayerCards.setEnabled(true);
    } else if (s.PlayTurn == PlayTurn::PlayersaysGO) {
        applyPlayerGo();
    } else if (online
        && (s.PlayTurn == PlayTurn::PCFirstCard || s.PlayTurn == PlayTurn::PCthinkAgain)
        && c.inboxHolds("Card-Received")) {
        // Tested before the timer is stopped, so after a refused card the later ticks go on
        // looking for another. Taking the word out keeps the same card from being judged again at
        // each tick.
        if (!receivedCardFits()) {
            // The turn keeps waiting; the take-over lets the computer play it.
            c.takeInboxWord("Card-Received");
            c.rejectPeerData("the opponent's card is not in its hand or passes 31");
            return;
        }
        stopTimer();
        if (s.PlayTurn == PlayTurn::PCFirstCard) {
            s.PlayTurn = PlayTurn::FirstCard;
        } else {
            s.PlayTurn = PlayTurn::PlayCard;
            s.PlayStage = PlayStage::None;
        }
        ComputerPlayCard();
    } else if (online && s.PlayTurn == PlayTurn::PCsaysGO) {
        // This branch is for online play; offline, resumeOffline turns a waiting PCsaysGO into
        // PCthinkAgain.
        stopTimer();
        s.PlayStage = PlayStage::None;
        ComputerPlayCard();
    }
}

// Lets the player confirm the GO before the timer does; both ways end in applyPlayerGo.
void PlayTurns::LblPyrSayGo_Click()
{
    if (m_context.state.PlayTurn == PlayTurn::PlayersaysGO) {
        applyPlayerGo();
    }
}

void PlayTurns::applyPlayerGo()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    // Stopping the timer and leaving PlayersaysGO keep a later tick or click from applying the
    // same GO twice.
    stopTimer();
    s.PlayTurn = PlayTurn::PlayCard;
    c.setMainWindowEnabled(false);
    s.play.LastCardRank = s.play.LastCardValue = 0;
    // A GO is pegged for whoever laid the last card, not for the side that says it, with 0 and 0
    // in place of a card.
    m_playPegging.PegThePlay(s.play.LastPlayer, 0, 0);
}

// Lays the player's card from the given slot and returns true, or returns false with nothing
// changed when the move is not allowed.
bool PlayTurns::ImgHandCardPlyr_DblClick(int slot)
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    PlayState& play = s.play;
    windows::Form1Table& table = c.table;
    // The slot range is checked here, before slot is used as an index below.
    if (s.DealPending || play.PlayerGo || s.NoGameRunning || s.GamePhase != GamePhase::PlayACard
        || slot < 1 || slot > 4) {
        return false;
    }
    // A card refused for passing 31 is no move: the move countdown goes on, and so does the
    // prompt that waits for the player's card.
    if (!fits(play.PlayCount, s.PlayerValues[slot])) {
        return false;
    }
    c.setPulseKeep("");
    // Closes the window to a second card while this one is pegged; it is opened again when the
    // player's turn comes.
    c.setMainWindowEnabled(false);
    c.clearPendingAction();
    table.LblGOPC.setVisible(false);
    table.LblGOPlyr.setVisible(false);
    table.LblDiscardNfo.setVisible(false);
    table.Lblinfo2.setVisible(false);
    // The first card of a deal starts the record again with four held cards. This must come before
    // the slot is cleared below, or the laid card would count as held.
    if (s.PlayTurn == PlayTurn::FirstCard) {
        play.PlayerCardsPlayed = 0;
        play.PlayerCardInHand.fill(true);
    }
    play.LastCardRank = s.PlayerRanks[slot];
    play.LastCardValue = s.PlayerValues[slot];
    play.PlayerCardInHand[static_cast<std::size_t>(slot - 1)] = false;
    table.ImgHandCardPlyr[slot].setVisible(false);
    // With two cards laid, the new one goes to place 3 and the counter then becomes 3. The counter
    // must be raised before PegThePlay, since the scoring closes the count when both sides have
    // laid four.
    if (play.PlayerCardsPlayed < 4) {
        forms::Image& laid = table.ImgPlyrCardPlayed[play.PlayerCardsPlayed + 1];
        laid.setPicture(table.ImgHandCardPlyr[slot].picture());
        layOutPlayedRow(table.ImgPlyrCardPlayed, play.PlayerCardsPlayed + 1);
        laid.setVisible(true);
        ++play.PlayerCardsPlayed;
    }
    c.sound("KXBDSCRD");
    // Cleared before PegThePlay, which hands the turn on; clearing it afterwards could wipe out
    // the next turn.
    s.PlayTurn = PlayTurn::None;
    if (c.isOnline()) {
        // The slot number is what identifies the card to the other side, and it is stored before
        // the message goes out.
        c.online.PeerCutOrCardIndex = slot;
        c.sendToPeer(c.isClient() ? "Client-Send-Card" : "Server-Send-Card", "Card-Played");
    }
    m_playPegging.PegThePlay(Side::Player, play.LastCardRank, play.LastCardValue);
    return true;
}

// Judges the announced slot without changing anything. The range test comes first because the slot
// indexes the arrays after it. On the first card the held flags are not consulted, as
// ComputerPlayCard has yet to refill them for this deal.
bool PlayTurns::receivedCardFits() const
{
    const TableContext& c = m_context;
    const EngineState& s = c.state;
    const int slot = c.online.ReceivedCutOrCardIndex;
    const bool firstCard = s.PlayTurn == PlayTurn::PCFirstCard;
    return slot >= 1 && slot <= 4 && s.play.ComputerCardsPlayed < 4
        && (firstCard || s.play.ComputerCardInHand[static_cast<std::size_t>(slot - 1)])
        && fits(s.play.PlayCount, s.ComputerValues[slot]);
}

// Readies the table for the computer to take over the opponent's hand.
void PlayTurns::resumeOffline()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    // chooseComputerSlot passes this value to the computer's card choice.
    s.ComputerHandValue = silentCountOfComputerHand(c);
    if (s.play.NextToPlay == Side::Player) {
        c.setMainWindowEnabled(true);
        return;
    }
    // A pending PCsaysGO is acted on by the timer in online play alone, so it becomes
    // PCthinkAgain, whose offline branch lets the computer lay a card or say GO.
    if (s.play.NextToPlay == Side::Computer && table.TimerPCplay.enabled()
        && s.PlayTurn == PlayTurn::PCsaysGO) {
        s.PlayTurn = PlayTurn::PCthinkAgain;
    }
}

// Gathers ranks, values, the play state and the scores for the computer's choice. The answer is a
// proposal that ComputerPlayCard still checks. A rank of 0 is raised to 1 before it becomes a
// CardRank.
int PlayTurns::chooseComputerSlot()
{
    TableContext& c = m_context;
    const EngineState& s = c.state;
    ComputerPlayInput input {{common::CardRank(std::max(1, s.ComputerRanks[1])),
                                 common::CardRank(std::max(1, s.ComputerRanks[2])),
                                 common::CardRank(std::max(1, s.ComputerRanks[3])),
                                 common::CardRank(std::max(1, s.ComputerRanks[4]))},
        computerValues(c),
        s.play,
        s.Dealer,
        s.PlayerScore,
        s.ComputerScore,
        c.services.settings.SpeedGame(),
        s.ComputerHandValue};
    return c.services.opponent.ComputerPlayCard(input);
}

// Plays the opponent's turn, online or offline. A slot of 0 means no card was found, which leads
// to the GO test instead of a laid card.
void PlayTurns::ComputerPlayCard()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    PlayState& play = s.play;
    windows::Form1Table& table = c.table;
    table.LblGOPC.setVisible(false);
    table.LblGOPlyr.setVisible(false);
    int slot = 0;
    // Has to precede the choice of a card, because held() and the GO test both read these flags.
    if (s.PlayTurn == PlayTurn::FirstCard) {
        play.ComputerCardsPlayed = 0;
        play.ComputerCardInHand.fill(true);
    }
    const auto held = [&](int candidate) {
        return candidate >= 1 && candidate <= 4
            && play.ComputerCardInHand[static_cast<std::size_t>(candidate - 1)];
    };
    if (play.ComputerCardsPlayed < 4) {
        if (c.isOnline()) {
            // Taking the word uses it up, so one received card is played once. The slot is checked
            // against the hand and the count again before it is accepted.
            if (c.takeInboxWord("Card-Received")) {
                const int received = c.online.ReceivedCutOrCardIndex;
                slot = held(received) && fits(play.PlayCount, s.ComputerValues[received]) ? received
                                                                                          : 0;
            }
        } else {
            slot = chooseComputerSlot();
            // A proposal that is not held or passes 31 is dropped, and the loop takes the lowest
            // slot that fits. At count 28 with 5, 3 and 2 held in slots 1 to 3, it stops at slot
            // 2, making 31.
            if (!held(slot) || !fits(play.PlayCount, s.ComputerValues[slot])) {
                slot = 0;
            }
            for (int candidate = 1; slot == 0 && candidate <= 4; ++candidate) {
                if (held(candidate) && fits(play.PlayCount, s.ComputerValues[candidate])) {
                    slot = candidate;
                }
            }
        }
    }
    if (slot == 0) {
        // Sets ComputerGo when all four cards are laid, or when the count is 1 to 30 and no held
        // card fits.
        ComputerMustGo(play, computerValues(c));
        if (play.ComputerGo) {
            play.LastCardRank = play.LastCardValue = 0;
        }
    }
    s.PlayTurn = PlayTurn::None;
    if (slot != 0) {
        play.LastCardRank = s.ComputerRanks[slot];
        play.LastCardValue = s.ComputerValues[slot];
        play.ComputerCardInHand[static_cast<std::size_t>(slot - 1)] = false;
        table.ImgHandCardPC[slot].setVisible(false);
        if (play.ComputerCardsPlayed < 4) {
            forms::Image& laid = table.ImgCompCardPlayed[play.ComputerCardsPlayed + 1];
            laid.setPicture(table.ImgCompCard[slot].picture());
            layOutPlayedRow(table.ImgCompCardPlayed, play.ComputerCardsPlayed + 1);
            laid.setVisible(true);
            ++play.ComputerCardsPlayed;
        }
        c.sound("KXBDSCRD");
        m_playPegging.PegThePlay(Side::Computer, play.LastCardRank, play.LastCardValue);
    } else if (play.ComputerGo) {
        // The last side to lay a card gets any point for the GO, so LastPlayer is passed rather
        // than Computer.
        m_playPegging.PegThePlay(play.LastPlayer, 0, 0);
    }
}

// Turns the cards laid so far face down, then either gives the lead for a new count or, when
// PlayStage is CountHandPoints, sets up the show. Any other stage ends after the cards are turned.
void PlayTurns::AfterCountReset()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    PlayState& play = s.play;
    windows::Form1Table& table = c.table;
    const forms::PicturePtr back = c.cardBackPicture();
    for (int slot = 1; slot <= play.ComputerCardsPlayed; ++slot) {
        table.ImgCompCardPlayed[slot].setPicture(back);
    }
    for (int slot = 1; slot <= play.PlayerCardsPlayed; ++slot) {
        table.ImgPlyrCardPlayed[slot].setPicture(back);
    }
    if (s.PlayStage == PlayStage::doAnother31) {
        const bool computerHasCards = play.ComputerCardsPlayed < 4;
        const bool playerHasCards = play.PlayerCardsPlayed < 4;
        // The lead goes to the side that did not lay last, if it has cards left. If the computer
        // laid last and the player has laid all four, the computer leads again.
        const bool computerLeads =
            play.LastPlayer == Side::Player ? computerHasCards : !playerHasCards;
        if (computerLeads) {
            play.NextToPlay = Side::Computer;
            c.setMainWindowEnabled(false);
            // Cleared before the computer plays, so the next tick is not taken for another count
            // reset.
            s.PlayStage = PlayStage::None;
            if (!c.isOnline()) {
                ComputerPlayCard();
                return;
            }
            // The opponent's card has to arrive first, so the timer ticks every two seconds and
            // its PCthinkAgain branch looks in the inbox.
            s.PlayTurn = PlayTurn::PCthinkAgain;
            showGoCaption(table.LblGOPC, c.text("Playing", "Pensif"), 16);
            table.TimerPCplay.setInterval(std::chrono::milliseconds {2000});
            table.TimerPCplay.setEnabled(true);
            return;
        }
        play.NextToPlay = Side::Player;
        table.LblAnnounceName.setCaption(
            c.text("Player, it's your turn", "Joueur, c'est ton tour"));
        table.LblAnnouncePts.setCaption(c.text("Use A Card", "Utilise Une Carte"));
        showGoCaption(table.LblGOPlyr, c.text("Play", "Jouer"), 16);
        if (c.isOnline()) {
            c.owePlayerAction("Play-A-Card");
        }
        c.setMainWindowEnabled(true);
        table.FramePlayerCards.setEnabled(true);
        s.PlayStage = PlayStage::None;
        c.sound("KXBFRMZ");
        return;
    }
    if (s.PlayStage != PlayStage::CountHandPoints) {
        return;
    }
    s.PlayerHandPts = s.PlayerCribPts = s.ComputerHandPts = s.ComputerCribPts = 0;
    // Puts both hands back in view for counting and hides the rows of laid cards.
    for (int slot = 1; slot <= 4; ++slot) {
        table.ImgHandCardPC[slot].move(
            Twips {kKeptCardLefts[static_cast<std::size_t>(slot - 1)]}, Twips {0});
        table.ImgCompCardPlayed[slot].setVisible(false);
        table.ImgPlyrCardPlayed[slot].setVisible(false);
        table.ImgHandCardPlyr[slot].setVisible(true);
        table.ImgHandCardPC[slot].setVisible(true);
    }
    // The hand of the side that did not deal is counted first, then the dealer's hand, then the
    // dealer's crib.
    if (s.Dealer == Side::Computer) {
        s.ShowOrder[1] = CountedHand::Plyr4Cards;
        s.ShowOrder[2] = CountedHand::PC4Cards;
        s.ShowOrder[3] = CountedHand::CribPC;
    } else {
        s.ShowOrder[1] = CountedHand::PC4Cards;
        s.ShowOrder[2] = CountedHand::Plyr4Cards;
        s.ShowOrder[3] = CountedHand::CribPlyr;
    }
    // The step count and both stages are set before NextShowStep; HandTotals is what makes later
    // timer ticks carry on the show.
    s.ShowStep = 0;
    s.PlayStage = PlayStage::HandTotals;
    s.GamePhase = GamePhase::CountHandPoints;
    m_show.NextShowStep();
}

} // namespace corvandel::engine
