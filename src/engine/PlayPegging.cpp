// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PlayPegging.h"

#include "engine/GameEnd.h"
#include "engine/GoCaption.h"
#include "engine/PegBoard.h"
#include "engine/PlayScoring.h"
#include "engine/TableContext.h"
#include "engine/TableDisplay.h"
#include "windows/Form1.h"

#include <array>
#include <chrono>

namespace corvandel::engine {
namespace {

using common::Side;

// Pauses in milliseconds; dieTable takes one entry each time, so the waits vary from turn to turn.
constexpr std::array<int, 4> kComputerGoDelays {1600, 1000, 1400, 1200};
constexpr std::array<int, 5> kPlayerGoDelays {1800, 2000, 2700, 2200, 2400};
constexpr std::array<int, 6> kCountResetDelays {1800, 2000, 2500, 3000, 3200, 2300};
constexpr std::array<int, 6> kComputerTurnDelays {2300, 2800, 2500, 3000, 3200, 2000};

} // namespace

PlayPegging::PlayPegging(TableContext& context, PegBoard& pegBoard, GameEnd& gameEnd)
    : m_context(context)
    , m_pegBoard(pegBoard)
    , m_gameEnd(gameEnd)
{ }

// Scores one event, announces it, pegs it, closes the count if it has ended and then passes the
// turn. A rank or value of 0 stands for a go. A win leaves early, so no further turn is set up.
void PlayPegging::PegThePlay(Side side, int rank, int value)
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    s.PendingPoints = 0;

    // This case comes from the state of the start card, not from the arguments, and takes
    // precedence over them: rank and value are then ignored.
    const bool hisHeels = s.StartCardCutState == StartCardCutState::Nobs;
    PlayEvent event = PlayEvent::go();
    if (hisHeels) {
        event = PlayEvent::hisHeels(side);
    } else if (rank != 0 && value != 0) {
        event = PlayEvent::card(side, common::CardRank(rank), common::CardValue(value));
    }
    // Scoring also updates the play state, so the closed flag, the count and the last player are
    // read only after this call.
    const PlayPoints points = scorePlayEvent(s.play, event);
    if (s.play.CountClosed) {
        table.LblGOPC.setVisible(false);
        table.LblGOPlyr.setVisible(false);
    }
    s.PendingPoints = points.total();
    // Cleared at once, or the next card played would be scored as his heels again. The stage must
    // be None as well, because handOver stops at a stage it does not handle.
    if (hisHeels) {
        s.StartCardCutState = StartCardCutState::None;
        s.PlayStage = PlayStage::None;
    }
    // The announcement and the digits come before pegging, which zeroes the pending points, and
    // before the count is reset, so the table still shows the count just reached.
    announce(s.PendingPoints, hisHeels);
    showCountDigits(c, s.play.PlayCount);

    // Kept as a copy because NewPointsNow clears PendingPoints, while handOver still has to know
    // whether anything was scored.
    const int pegged = s.PendingPoints;
    if (pegged > 0) {
        m_pegBoard.NewPointsNow(s.play.LastPlayer, s.PendingPoints);
    }
    if (s.NoGameRunning) {
        clearPlayAfterWin(s.play);
        s.PlayStage = PlayStage::None;
        s.ComputerGoShown = false;
        s.PlayTurn = PlayTurn::None;
        m_gameEnd.EndOfGame();
        return;
    }
    if (countEnds(s.play)) {
        const bool allLaid = resetCount(s.play);
        table.LblGOPC.setVisible(false);
        table.LblGOPlyr.setVisible(false);
        // resetCount tells whether all the cards are laid: if so the hands are counted next,
        // otherwise another count begins.
        s.PlayStage = allLaid ? PlayStage::CountHandPoints : PlayStage::doAnother31;
        c.sound("KXBOOR3");
    }
    handOver(pegged > 0);
}

// The name follows the last player; when that is neither side, the earlier caption stays.
void PlayPegging::announce(int points, bool hisHeels)
{
    TableContext& c = m_context;
    const EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    if (s.play.LastPlayer == Side::Player) {
        table.LblAnnounceName.setCaption(c.text("Player announces", "Joueur annonce"));
    } else if (s.play.LastPlayer == Side::Computer) {
        table.LblAnnounceName.setCaption(c.isOnline()
                ? c.text("Opponent announces", "Adversaire annonce")
                : c.text("Computer announces", "Ordinateur annonce"));
    }
    table.LblAnnounceName.setVisible(true);

    const std::string count = std::to_string(s.play.PlayCount);
    if (hisHeels) {
        table.LblAnnouncePts.setCaption(c.text("2 Points for a Jack", "2 Points pour Valet"));
    } else if (points == 1 && s.play.CountClosed) {
        table.LblAnnouncePts.setCaption(c.text("1 Point for a GO", "1 Point pour un GO"));
    } else if (points > 1) {
        // Two points at a count of 15 read "15 For 2 Points". When none of these cases applies,
        // the bare count is shown.
        table.LblAnnouncePts.setCaption(
            count + c.text(" For ", " Pour ") + std::to_string(points) + " Points");
    } else {
        table.LblAnnouncePts.setCaption(count);
    }
    table.LblAnnouncePts.setVisible(true);
}

// The interval is set before the timer is enabled, so that it does not start on the previous
// delay. Callers settle the turn or stage first.
void PlayPegging::armPlayTimer(int delayMs)
{
    m_context.table.TimerPCplay.setInterval(std::chrono::milliseconds {delayMs});
    m_context.table.TimerPCplay.setEnabled(true);
}

// The cases are tested in order and each returns: a go by one side alone, a count that has ended,
// then the turn after the last player. Apart from the last case, in which the player must move, an
// active turn continues through the timer.
void PlayPegging::handOver(bool pegged)
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    PlayState& play = s.play;
    windows::Form1Table& table = c.table;
    if (play.ComputerGo && !play.PlayerGo) {
        const int delay = c.dieTable(kComputerGoDelays);
        play.NextToPlay = Side::Player;
        // If points were pegged, their announcement stays on the table instead of being
        // overwritten by the go.
        if (!pegged) {
            table.LblAnnounceName.setCaption(c.isOnline()
                    ? c.text("Opponent announces", "Adversaire annonce")
                    : c.text("Computer announces", "Ordinateur annonce"));
            table.LblAnnouncePts.setCaption("GO");
            showGoCaption(table.LblGOPC, "GO", 24);
        }
        // The player's remaining cards are tested against the count now, because this decides
        // whether the next step is the player's own go or a further card.
        PlayerMustGo(play, playerValues(c));
        if (play.PlayerGo) {
            s.PlayTurn = PlayTurn::PlayersaysGO;
        } else {
            s.ComputerGoShown = true;
            s.PlayTurn = PlayTurn::PlayerthinkAgain;
        }
        c.sound("KXBPTYBOX2");
        armPlayTimer(delay);
        return;
    }
    if (play.PlayerGo && !play.ComputerGo) {
        int delay = c.dieTable(kPlayerGoDelays);
        play.NextToPlay = Side::Computer;
        if (!pegged) {
            table.LblAnnounceName.setCaption(c.text("Player announces", "Joueur annonce"));
            table.LblAnnouncePts.setCaption("GO");
            showGoCaption(table.LblGOPlyr, "GO", 24);
        }
        s.PlayTurn = PlayTurn::PCthinkAgain;
        // Against a remote opponent who has already laid a card, the go is worked out here and the
        // random pause gives way to a fixed two seconds.
        if (c.isOnline() && play.ComputerCardsPlayed > 0) {
            delay = 2000;
            ComputerMustGo(play, computerValues(c));
            if (play.ComputerGo) {
                s.PlayTurn = PlayTurn::PCsaysGO;
            }
        }
        c.sound("KXBPTYBOX2");
        armPlayTimer(delay);
        return;
    }
    // The count has just ended, so the pause leaves the final count readable before play goes on.
    if (s.PlayStage == PlayStage::doAnother31 || s.PlayStage == PlayStage::CountHandPoints) {
        armPlayTimer(c.dieTable(kCountResetDelays));
        return;
    }
    if (s.PlayStage != PlayStage::None) {
        return;
    }
    if (play.LastPlayer == Side::Player) {
        play.NextToPlay = Side::Computer;
        // The window is disabled for the other side's turn; the end of this method enables it
        // again when the player can move.
        c.setMainWindowEnabled(false);
        const bool allLaid = play.ComputerCardsPlayed == 4;
        int delay = allLaid ? 1500 : c.dieTable(kComputerTurnDelays);
        s.PlayTurn = play.ComputerCardsPlayed == 0 ? PlayTurn::PCFirstCard : PlayTurn::PCthinkAgain;
        bool opponentGoes = false;
        if (c.isOnline() && play.ComputerCardsPlayed > 0) {
            delay = 2000;
            ComputerMustGo(play, computerValues(c));
            if (play.ComputerGo) {
                s.PlayTurn = PlayTurn::PCsaysGO;
                opponentGoes = true;
            }
        }
        // The caption that the other side is playing would be wrong when it has no card left or is
        // about to say go.
        if (!allLaid && !opponentGoes) {
            showGoCaption(table.LblGOPC, c.text("Playing", "Pensif"), 16);
        }
        armPlayTimer(delay);
        return;
    }
    if (play.LastPlayer != Side::Computer) {
        return;
    }
    play.NextToPlay = Side::Player;
    // The first card is handled before the go test: the player is prompted for it and the timer is
    // armed as well.
    if (play.PlayerCardsPlayed == 0) {
        s.PlayTurn = PlayTurn::PlayerFirstCard;
        table.Lblinfo2.setCaption(
            c.text("You May Play a First Card Now when ready - double-click one of your 4 cards",
                "Jouer Une de vos 4 Cartes Maintenant - double-click quand vous voulez"));
        table.LblDiscardNfo.setCaption(c.text("Play a First Card Now - double-click one of them",
            "Jouer Une de vos Cartes - double-click sur elle"));
        c.sound("KXBFRMZ");
        c.pulse("KeepMSG");
        armPlayTimer(1000);
        if (c.isOnline()) {
            c.owePlayerAction("Play-A-Card");
        }
        return;
    }
    // Sets PlayerGo when no remaining card fits the count. The go is then said through the timer,
    // without waiting for a click.
    PlayerMustGo(play, playerValues(c));
    if (play.PlayerGo) {
        s.PlayTurn = PlayTurn::PlayersaysGO;
        armPlayTimer(1000);
        return;
    }
    s.PlayTurn = PlayTurn::PlayerthinkAgain;
    showGoCaption(table.LblGOPlyr, c.text("Play", "Jouer"), 16);
    if (c.isOnline()) {
        c.owePlayerAction("Play-A-Card");
    }
    // No timer is armed on this path: play waits until the player lays a card, so the window and
    // the card frame must both be enabled.
    c.setMainWindowEnabled(true);
    table.FramePlayerCards.setEnabled(true);
    c.sound("KXBFRMZ");
}

} // namespace corvandel::engine
