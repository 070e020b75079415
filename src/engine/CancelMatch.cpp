// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CancelMatch.h"

#include "engine/TableContext.h"
#include "engine/TableDisplay.h"
#include "engine/TablePlaces.h"
#include "windows/Form1.h"

namespace corvandel::engine {
namespace {

using forms::Twips;

// Turns a running game back into an idle table. LblCancelGame_Click drives the work: it disables
// input and stops the timed steps first, then resets play, deal and cut state, hides the game's
// displays and closes the online side if there is one. It ends with a prompt and gives input back,
// unless CancelForOnlineFlag holds the word that keeps the window disabled. The helpers work on
// the same shared TableContext.
bool anyShown(const forms::ControlArray<forms::Image>& images)
{
    for (int index = images.firstIndex(); index <= images.lastIndex(); ++index) {
        if (images[index].visible()) {
            return true;
        }
    }
    return false;
}

} // namespace

CancelMatch::CancelMatch(TableContext& context)
    : m_context(context)
{ }

void CancelMatch::LblCancelGame_Click()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    table.FramePlayerCards.setEnabled(false);
    table.FramePCCards.setEnabled(false);
    // The window stays disabled through the whole reset, so no click reaches a half-cleared table;
    // the end of this method decides whether it is enabled again.
    c.setMainWindowEnabled(false);
    c.services.options.closeOptionsMenu();
    // Nothing of the abandoned game may run on: its timers stop and its pending words go.
    c.stopGameSteps();

    s.NoGameRunning = true;
    table.FrameDeck.setVisible(false);
    s.play.PlayerCardInHand = {};
    s.play.ComputerCardInHand = {};
    // Lays out card backs just when no card image is showing; cards already on the table stay
    // where they are.
    layOutIdleTable();

    // Sequence, count, go flags and pending pairs describe one play between them, so they are
    // cleared together and none contradicts an empty sequence.
    s.play.PlaySequence = {};
    s.play.CountClosed = false;
    s.play.PlayCount = 0;
    s.play.PlaySequenceLength = 0;
    s.play.LastCardRank = s.play.LastCardValue = 0;
    s.play.ComputerGo = s.play.PlayerGo = false;
    s.play.PairPending = s.play.PairRoyalPending = false;
    s.PlayStage = PlayStage::None;
    s.play.NextToPlay = common::Side::None;
    s.PlayTurn = PlayTurn::None;
    s.Dealer = common::Side::None;

    // The casts give the list one element type, which a braced list mixing Image and Label
    // pointers would not have.
    for (forms::Control* display : {static_cast<forms::Control*>(&table.ImgWinPlyr),
             static_cast<forms::Control*>(&table.ImgWinPC),
             static_cast<forms::Control*>(&table.ImgPts311),
             static_cast<forms::Control*>(&table.ImgPts312),
             static_cast<forms::Control*>(&table.LblWinner),
             static_cast<forms::Control*>(&table.LblPtsTotalPyr),
             static_cast<forms::Control*>(&table.LblPtsTotalPC),
             static_cast<forms::Control*>(&table.ImgPtsTotalPC),
             static_cast<forms::Control*>(&table.ImgPtsTotalPyr)}) {
        display->setVisible(false);
    }
    table.LblOnBoardPtsPC.setCaption("0");
    table.LblOnBoardPtsPyr.setCaption("0");
    // Both totals are hidden by now; their colours still go back to black on white, so a colour
    // set during the game does not stay on them.
    for (forms::Label* total : {&table.LblPtsTotalPC, &table.LblPtsTotalPyr}) {
        total->setBackColor(forms::colours::kWhite);
        total->setForeColor(forms::colours::kBlack);
    }
    resetLabels();

    table.FrameDeck.setVisible(false);
    table.ImgCutCards.setVisible(false);
    table.ShapeCutCards.setVisible(false);
    s.StartCutTicks = 0;
    s.DealTick = 0;
    table.ImgCribCard[1].setToolTipText({});
    table.ImgCribCard[2].setToolTipText({});
    s.ComputerCutValue.clear();
    s.PlayerCutValue.clear();
    s.ComputerCutPosition = s.PlayerCutPosition = 0;
    s.ComputerCutDone = false;

    for (forms::Control* button : {static_cast<forms::Control*>(&table.ImgShuffleDeal),
             static_cast<forms::Control*>(&table.LblShuffleDeal),
             static_cast<forms::Control*>(&table.ImgDiscard),
             static_cast<forms::Control*>(&table.LblDiscard),
             static_cast<forms::Control*>(&table.LblBrasser),
             static_cast<forms::Control*>(&table.LblGOPlyr),
             static_cast<forms::Control*>(&table.LblGOPC)}) {
        button->setVisible(false);
    }

    if (c.isOnline()) {
        closeOnlineGame();
    }
    // No move is owed any more, even when online play ended before the cancel.
    if (!c.online.PendingPlayerAction.empty()) {
        c.online.PendingPlayerAction.clear();
        // The action is cleared first, so the countdown is updated with no move pending.
        c.services.link.UpdateMoveCountdown();
    }

    c.prompt(c.text("Player Has Canceled this Game", "Le Joueur a Cancelé Cette Partie"), "");
    c.services.options.setCribOptionsEnabled(true);
    c.sound("KXBWA");
    // The word Cancel-PC-Game leaves the main window disabled for this one cancel. It is cleared
    // once used, so a later cancel enables the window as usual.
    if (c.online.CancelForOnlineFlag != "Cancel-PC-Game") {
        c.setMainWindowEnabled(true);
    } else {
        c.online.CancelForOnlineFlag.clear();
    }
}

void CancelMatch::layOutIdleTable()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    // One visible card in any of these six arrays is enough to leave the table alone, so backs are
    // not laid over cards still shown.
    if (anyShown(table.ImgHandCardPlyr) || anyShown(table.ImgPlyrCard)
        || anyShown(table.ImgPlyrCardPlayed) || anyShown(table.ImgHandCardPC)
        || anyShown(table.ImgCompBack) || anyShown(table.ImgCompCardPlayed)) {
        return;
    }
    const forms::PicturePtr back = c.cardBackPicture();
    for (int slot = 1; slot <= 4; ++slot) {
        // Slots count from 1 and the place table from 0, so slot 1 takes kKeptCardLefts[0]. Both
        // hands share the same four lefts.
        const Twips left {kKeptCardLefts[static_cast<std::size_t>(slot - 1)]};
        table.ImgHandCardPlyr[slot].setLeft(left);
        table.ImgHandCardPC[slot].setLeft(left);
        table.ImgHandCardPlyr[slot].setPicture(back);
        table.ImgHandCardPC[slot].setPicture(back);
        table.ImgHandCardPlyr[slot].setVisible(true);
        table.ImgHandCardPC[slot].setVisible(true);
    }
}

void CancelMatch::resetLabels()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    table.LblAnnounceName.setCaption(c.text("Player Announces", "Joueur Annonces"));
    table.LblAnnouncePts.setCaption(c.text("Game Canceled", "Match Annuler"));
    resetShowLabels(c);

    const int board = c.services.settings.BoardStyle();
    struct Places
    {
        int computerMarkLeft, computerMarkTop, playerMarkLeft, playerMarkTop;
        int computerNameLeft, computerNameTop, playerNameLeft, playerNameTop;
        int computerPointsLeft, computerPointsTop, playerPointsLeft, playerPointsTop;
    };
    // These values serve boards below 4. Boards 4 to 8 differ in just two player lefts, 1620 for
    // 1640 and 1500 for 1510; from 9 on all twelve places change.
    Places places {760, 2440, 1640, 2440, 640, 2640, 1510, 2640, 640, 2880, 1510, 2880};
    if (board >= 4 && board <= 8) {
        places = {760, 2440, 1620, 2440, 640, 2640, 1500, 2640, 640, 2880, 1510, 2880};
    } else if (board >= 9) {
        places = {1080, 1080, 1190, 4800, 960, 1320, 1070, 5040, 960, 1560, 1070, 5280};
    }
    table.ImgOnBoardPC.move(Twips {places.computerMarkLeft}, Twips {places.computerMarkTop});
    table.ImgOnBoardPyr.move(Twips {places.playerMarkLeft}, Twips {places.playerMarkTop});
    table.LblOnBoardPC.move(Twips {places.computerNameLeft}, Twips {places.computerNameTop});
    table.LblOnBoardPyr.move(Twips {places.playerNameLeft}, Twips {places.playerNameTop});
    table.LblOnBoardPtsPC.move(Twips {places.computerPointsLeft}, Twips {places.computerPointsTop});
    table.LblOnBoardPtsPyr.move(Twips {places.playerPointsLeft}, Twips {places.playerPointsTop});
    // Some boards have further parts to put back: 7 and 8 their bulbs and thermometers, 9 and up
    // two more labels. Boards below 7 need nothing beyond the moves above.
    if (board == 7 || board == 8) {
        table.LblWinner.move(Twips {740}, Twips {20});
        table.ImgBulbPC.move(Twips {0}, Twips {8000});
        table.ImgThermoPC.move(Twips {0}, Twips {0});
        table.ImgBulbPlyr.move(Twips {1880}, Twips {8000});
        table.ImgThermoPlyr.move(Twips {1880}, Twips {0});
    } else if (board >= 9) {
        table.Labe29Two.move(Twips {0}, Twips {3900}, Twips {2565}, Twips {140});
        table.Label29Nine.move(Twips {0}, Twips {8000}, Twips {2565}, Twips {3740});
    }
}

void CancelMatch::closeOnlineGame()
{
    TableContext& c = m_context;
    OnlineMailbox& online = c.online;
    // The data requests and the pending action are dropped before the link closes, while the
    // opponent's details are cleared after it.
    c.services.link.stopNeedData();
    c.clearPendingAction();
    // RemoveRequest runs just for a game that is still listed; clearing the flag keeps a second
    // cancel from repeating it.
    if (!online.ListedFlag.empty()) {
        c.services.link.RemoveRequest();
        online.ListedFlag.clear();
    }
    c.services.link.closeLinkQuietly();
    online.clearOpponent();
}

} // namespace corvandel::engine
