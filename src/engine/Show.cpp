// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Show.h"

#include "engine/GameEnd.h"
#include "engine/HandCounter.h"
#include "engine/LetteringBand.h"
#include "engine/NewDeal.h"
#include "engine/PegBoard.h"
#include "engine/TableContext.h"
#include "engine/TableDisplay.h"
#include "engine/TablePlaces.h"
#include "windows/Form1.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>

namespace corvandel::engine {
namespace {

using common::Side;
using forms::Twips;

std::string points(int value)
{
    return std::to_string(value) + " pts";
}

} // namespace

Show::Show(TableContext& context, PegBoard& pegBoard, GameEnd& gameEnd, NewDeal& newDeal)
    : m_context(context)
    , m_pegBoard(pegBoard)
    , m_gameEnd(gameEnd)
    , m_newDeal(newDeal)
{ }

// Each call moves the show on by one step. ShowStep goes 0 to 1, 2 and 3, counting one hand each
// time, and showCount restarts TimerPCplay to bring the next step. The call that raises it to 4
// counts nothing: it resets ShowStep to 0 and leads to the next deal.
void Show::NextShowStep()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    // Cleared before the exits below, so that once the show is over no hand is still marked as
    // being counted.
    s.HandBeingCounted = CountedHand::None;
    ++s.ShowStep;
    // The start card belongs to all three counts, so it is forgotten only when the show is
    // finished or a won game cuts it short.
    if (s.ShowStep > 3 || s.NoGameRunning) {
        s.ComboIndex = 0;
        s.ComboScores.fill(0);
        s.StartCardRank = s.StartCardValue = 0;
        s.StartCardSuit.clear();
        s.StartCardName.clear();
    }
    // This test has to come before the one for the step limit. When the third count wins, ShowStep
    // is 4 and NoGameRunning is set as well, and the game must end instead of a new deal starting.
    if (s.NoGameRunning) {
        // A count has won: the remaining cards are turned up, not counted.
        for (int slot = 1; slot <= 4; ++slot) {
            table.ImgHandCardPC[slot].setPicture(table.ImgCompCard[slot].picture());
        }
        layOutCribAtDealer();
        s.ShowStep = 0;
        m_gameEnd.EndOfGame();
        return;
    }
    // Dealer still names the side that dealt the hands just shown. After the player's deal the
    // next one starts by itself; after the computer's deal it is offered to the player, who
    // chooses the moment.
    if (s.ShowStep > 3) {
        s.ShowStep = 0;
        if (s.Dealer == Side::Player) {
            m_newDeal.StartNewDeal();
        } else {
            offerDeal();
        }
        return;
    }

    // The window stays disabled from here through the count; offerDeal enables it again when the
    // player is to deal.
    c.setMainWindowEnabled(false);
    c.services.options.closeOptionsMenu();
    c.services.options.hideCribOptions();
    table.ImgPts311.setVisible(false);
    table.ImgPts312.setVisible(false);
    haloWhereDigitsShow(table);
    // The cards laid during the play give way to the kept hands. This must happen before the
    // switch below, because layOutCribAtDealer reuses a row of played cards and makes it visible
    // again. Slots run from 1 while the table of left edges starts at 0, so slot 1 reads element
    // 0.
    for (int slot = 1; slot <= 4; ++slot) {
        table.ImgHandCardPC[slot].move(
            Twips {kKeptCardLefts[static_cast<std::size_t>(slot - 1)]}, Twips {0});
        table.ImgCompCardPlayed[slot].setVisible(false);
        table.ImgPlyrCardPlayed[slot].setVisible(false);
        table.ImgHandCardPlyr[slot].setVisible(true);
        table.ImgHandCardPC[slot].setVisible(true);
    }

    // ShowStep is 1, 2 or 3 here, so element 0 of ShowOrder is not read.
    s.HandBeingCounted = s.ShowOrder[s.ShowStep];
    switch (s.HandBeingCounted) {
    // The player's own cards need no new pictures; the loop above has already made them visible.
    case CountedHand::Plyr4Cards:
        break;
    case CountedHand::PC4Cards:
        for (int slot = 1; slot <= 4; ++slot) {
            table.ImgHandCardPC[slot].setPicture(table.ImgCompCard[slot].picture());
        }
        break;
    case CountedHand::CribPC:
    case CountedHand::CribPlyr:
        layOutCribAtDealer();
        break;
    case CountedHand::None:
        return;
    }
    showCount();
}

// Serves both the crib's step of the show and the end of a won game, where the crib is turned up
// without being counted. The four cards take over the dealer's row of played cards, so whatever
// pictures that row held are replaced.
void Show::layOutCribAtDealer()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    const bool computerCrib = c.state.Dealer == Side::Computer;
    (computerCrib ? table.ImgCribPC : table.ImgCribPyr).setVisible(false);
    auto& row = computerCrib ? table.ImgCompCardPlayed : table.ImgPlyrCardPlayed;
    for (int slot = 1; slot <= 4; ++slot) {
        row[slot].setPicture(table.ImgCribCard[slot].picture());
        row[slot].setLeft(Twips {kPlayedRowLefts[static_cast<std::size_t>(slot - 1)]});
        row[slot].setVisible(true);
    }
}

// Leaves the next deal waiting for the player: it shows the deck and the prompt, gives the window
// back and sets DealPending, but does not start the deal itself.
void Show::offerDeal()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    table.LblBrasser.move(Twips {3950}, Twips {990});
    table.ImgDiscard.move(Twips {3840}, Twips {960});
    table.LblBrasser.setVisible(true);
    table.ImgDiscard.setVisible(true);
    c.prompt(c.text("Begin Dealing Out Cards When Ready", "Débuter Votre Brasse Quand Vous Voulez"),
        "KeepMSG");
    c.owePlayerAction("New-Deal-Now");
    c.setMainWindowEnabled(true);
    c.state.DealPending = true;
}

// Counts the four cards named by HandBeingCounted together with the start card, then shows the
// breakdown, pegs the total and sets the timer for the next step. HandBeingCounted must therefore
// be set before the call.
void Show::showCount()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    const CountedHand counted = s.HandBeingCounted;
    // The player's hand is the default, which is why only the computer's hand and the crib have a
    // branch below.
    std::array<common::Card, 4> hand {
        playerCard(c, 1), playerCard(c, 2), playerCard(c, 3), playerCard(c, 4)};
    if (counted == CountedHand::PC4Cards) {
        hand = {computerCard(c, 1), computerCard(c, 2), computerCard(c, 3), computerCard(c, 4)};
    } else if (isCrib(counted)) {
        hand = {cribCard(c, 1), cribCard(c, 2), cribCard(c, 3), cribCard(c, 4)};
    }
    const HandCount count = HighCombos(hand, startCard(c), counted);
    const int total = count.total();
    // Holds the total while it is displayed and pegged; it is set back to 0 near the end, also
    // when the count was worth nothing.
    s.PendingPoints = total;
    const Side side = sideOfCountedHand(counted);
    const bool player = side == Side::Player;

    switch (counted) {
    case CountedHand::Plyr4Cards:
        table.LblAnnounceName.setCaption(c.text("Hand - Player - Pts", "Main - Joueur - Pts"));
        break;
    case CountedHand::CribPlyr:
        table.LblAnnounceName.setCaption(c.text("Crib - Player - Pts", "Crib - Joueur - Pts"));
        break;
    case CountedHand::PC4Cards:
        table.LblAnnounceName.setCaption(c.isOnline()
                ? c.text("Hand - Total - Pts", "Main - Total - Pts")
                : c.text("Hand - Comp - Pts", "Main - Ordi - Pts"));
        break;
    case CountedHand::CribPC:
        table.LblAnnounceName.setCaption(
            c.isOnline() ? "Crib - Total - Pts" : c.text("Crib - Comp - Pts", "Crib - Ordi - Pts"));
        break;
    case CountedHand::None:
        break;
    }

    // The crib has its own set of labels, so its breakdown does not overwrite that of the hand
    // counted before it.
    const bool crib = isCrib(counted);
    (crib ? table.Lbl15sCrib : table.Lbl15s)
        .setCaption(c.text("Fifteens = ", "Quinzes = ") + points(count.FifteensScore));
    (crib ? table.LblPairsCrib : table.LblPairs)
        .setCaption(c.text("Pairs = ", "Paires = ") + points(count.PairsScore));
    (crib ? table.LblRunsCrib : table.LblRuns)
        .setCaption(c.text("Runs = ", "Suites = ") + points(count.RunsScore));
    (crib ? table.LblFlushCrib : table.LblFlush).setCaption("Flush = " + points(count.FlushScore));
    (crib ? table.LblJackCrib : table.LblJack)
        .setCaption(count.NobsPoint == 1 ? c.text("Jack = 1 pt", "Valet = 1 pt")
                                         : c.text("Jack = 0 pts", "Valet = 0 pts"));

    // Counting a hand also clears the same side's crib points, which may remain from an earlier
    // deal. This relies on the crib being counted after the dealer's hand: a hand of 8 stores 8
    // and 0, then a crib of 4 makes it 8 and 4. In the opposite order the crib's points would be
    // lost.
    switch (counted) {
    case CountedHand::Plyr4Cards:
        s.PlayerHandPts = total;
        s.PlayerCribPts = 0;
        break;
    case CountedHand::CribPlyr:
        s.PlayerCribPts = total;
        break;
    case CountedHand::PC4Cards:
        s.ComputerHandPts = total;
        s.ComputerCribPts = 0;
        break;
    case CountedHand::CribPC:
        s.ComputerCribPts = total;
        break;
    case CountedHand::None:
        break;
    }
    // The best count is the best single hand or crib, not their sum: a hand of 12 with a crib of 8
    // gives 12, unless an earlier best was higher.
    s.PlayerBestCount = std::max({s.PlayerBestCount, s.PlayerHandPts, s.PlayerCribPts});
    s.ComputerBestCount = std::max({s.ComputerBestCount, s.ComputerHandPts, s.ComputerCribPts});

    table.LblAnnouncePts.setCaption(std::to_string(total) + " points");
    table.LblPtsTotalPC.move(Twips {2160}, Twips {2950});
    table.LblPtsTotalPC.setWidth(Twips {3900});
    table.LblPtsTotalPyr.move(Twips {2160}, Twips {820});
    table.LblPtsTotalPyr.setWidth(Twips {3900});

    // The digit selects the lettering in the picture names below. With PixTimes, a hand of 12
    // loads "PTS2MSG12" for the total, and its caption is "PTS2MSGHAND", or "PTS2MSGMAIN" in
    // French. A style that is neither of the two named here gets 3.
    const std::string family =
        s.TotalPictureStyle == "PixArial" ? "1" : (s.TotalPictureStyle == "PixTimes" ? "2" : "3");
    const std::string caption =
        crib ? "MSGCRIB" : (c.french() ? std::string("MSGMAIN") : std::string("MSGHAND"));
    const std::string captionKey =
        crib ? (player ? "XCribPlayer" : "XCribPC") : (player ? "XHandPlayer" : "XHandPC");
    c.services.pictures.LoadResourcePicture(captionKey, "PTS" + family + caption);
    c.services.pictures.LoadResourcePicture(
        player ? "PTSPlayer" : "PTSComputer", "PTS" + family + "MSG" + std::to_string(total));

    // The shade has to be picked before HighlightShade is read for the band below.
    c.services.pictures.PickHighlightShade();
    forms::Label& bar = player ? table.LblPtsTotalPyr : table.LblPtsTotalPC;
    forms::Image& captionPicture = player ? table.ImgPtsTotalPyr : table.ImgPtsTotalPC;
    forms::Image& totalPicture = player ? table.ImgWinPlyr : table.ImgWinPC;
    captionPicture.move(bar.left(), bar.top());
    totalPicture.move(bar.left(), bar.top());
    const forms::Colour band = bandUnderLettering(
        c.services.pictures.HighlightShade(), {captionPicture.picture(), totalPicture.picture()});
    bar.setBackColor(band);
    // Text and background share one colour, so the label's own caption disappears and only the
    // lettering of the two pictures laid over the bar can be read.
    bar.setForeColor(band);
    bar.setVisible(true);
    captionPicture.setVisible(true);
    totalPicture.setVisible(true);

    const int handPoints = player ? s.PlayerHandPts : s.ComputerHandPts;
    const int cribPoints = player ? s.PlayerCribPts : s.ComputerCribPts;
    table.LblMarathonXmsg.setCaption(c.text("Hand Pts = ", "Main Pts = ")
        + std::to_string(handPoints) + "    -    Crib Pts = " + std::to_string(cribPoints));

    // A count of nothing is not pegged. When the pegged points win the game, the next call of
    // NextShowStep finds NoGameRunning set and ends the show there.
    if (total > 0) {
        m_pegBoard.NewPointsNow(side, s.PendingPoints);
    }

    // One digit stands midway between the places of two: 720 is halfway from 120 to 1320. A total
    // of 7 shows a single 7 there; 24 is split into 24 / 10 = 2 on the left and 24 % 10 = 4 on the
    // right.
    if (total <= 9) {
        table.ImgPts311.setPicture(c.services.pictures.countDigit(total));
        table.ImgPts311.move(Twips {720}, Twips {760});
        table.ImgPts311.setVisible(true);
        table.ImgPts312.setVisible(false);
    } else {
        table.ImgPts311.setPicture(c.services.pictures.countDigit(total / 10));
        table.ImgPts311.move(Twips {120}, Twips {760});
        table.ImgPts312.setPicture(c.services.pictures.countDigit(total % 10));
        table.ImgPts312.move(Twips {1320}, Twips {760});
        table.ImgPts311.setVisible(true);
        table.ImgPts312.setVisible(true);
    }
    // Behind the breakdown labels, yet above the panel's background picture, drawn whole so that
    // the count is seen; the labels crossing them read on a halo.
    for (forms::Image* digit : {&table.ImgPts311, &table.ImgPts312}) {
        digit->setOpacity(1.0);
        digit->sendToBack();
    }
    // Sent back after the digits, because the last one sent lies lowest; done earlier, the
    // background would end up covering them.
    table.ImgHilitesBack.sendToBack();
    haloWhereDigitsShow(table);

    s.PendingPoints = 0;
    // The next step is scheduled only while the stage is still HandTotals, so a change of stage
    // during the count stops the show from moving on by this timer.
    if (s.PlayStage == PlayStage::HandTotals) {
        table.TimerPCplay.setInterval(std::chrono::milliseconds {5000});
        table.TimerPCplay.setEnabled(true);
    }
}

} // namespace corvandel::engine
