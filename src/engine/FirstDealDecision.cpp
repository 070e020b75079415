// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FirstDealDecision.h"

#include "engine/TableContext.h"
#include "windows/Form1.h"

namespace corvandel::engine {

using common::Side;
using forms::Twips;

// Closes the cut for the first deal: the lower value settles the dealer, the texts and the button
// are set for that outcome, the cut's state is cleared and the phase moves on to the Shuffle
// button. decide() has to set FirstDealer before it calls placeStartMarks(), which reads it to
// choose the side that takes the first column. Offline the two values belong to the player and the
// computer, online to the Client and the Server.
FirstDealDecision::FirstDealDecision(TableContext& context)
    : m_context(context)
{ }

void FirstDealDecision::decide(int playerValue, int computerValue)
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    // The test is strict, so the two values must differ: a tie would count as the computer's slot
    // being lower. With 3 against 9 the player's slot deals, with 9 against 3 the computer's.
    const bool playerLower = playerValue < computerValue;
    table.ImgCutCards.setEnabled(false);
    table.ImgCutCards.setVisible(false);
    table.Lblinfo2.setVisible(false);
    table.ShapeCutCards.setVisible(false);
    table.TimerLowCardDeals.setEnabled(false);
    table.TimerCutCardsHilite.setEnabled(false);

    // The place follows the slot with the lower cut, not the side sitting here; online the
    // player's slot stands for the Client on both ends.
    table.ShapeDeck.move(Twips {playerLower ? 3110 : 1630}, Twips {50});
    table.ShapeDeck.setVisible(true);

    if (!c.isOnline()) {
        s.Dealer = s.FirstDealer = playerLower ? Side::Player : Side::Computer;
        if (playerLower) {
            table.LblAnnouncePts.setCaption(c.text("Player Gets Crib", "Crib va au Joueur"));
            table.Lblinfo2.setCaption(
                c.text("You get First Deal and First Crib - You Cut a ",
                    "Tu as le Premier Crib et Brassera en Premier - Tu as Coupé un ")
                + s.PlayerCutName + c.text(" and Computer Cut a ", " et Ordi a Coupé un ")
                + s.ComputerCutName);
            table.LblDiscardNfo.setCaption(
                c.text("You get First Deal and First Crib. You May Shuffle Now",
                    "Tu as le Premier Crib. Brasse les Cartes pour Débuter"));
        } else {
            table.LblAnnouncePts.setCaption(c.text("Computer Gets Crib", "Ordi obtient Crib"));
            table.Lblinfo2.setCaption(
                c.text("Computer gets First Deal and First Crib - Computer Cut a ",
                    "Ordi a le Premier Crib et Brassera en Premier - Ordi a Coupé un ")
                + s.ComputerCutName + c.text(" and You Cut a ", " et Tu as Coupé un ")
                + s.PlayerCutName);
            table.LblDiscardNfo.setCaption(
                c.text("Computer gets First Deal and First Crib, it will Shuffle Now",
                    "Ordi a le Premier Crib, il Brassera Maintenant pour Débuter"));
        }
    } else {
        // The computer's slot holds the Server's cut, the player's slot the Client's.
        c.online.DealerRole = playerLower ? "Client" : "Server";
        // The slots are fixed by role, so each end has to pick its own name: on the Server that is
        // the computer's slot, on the Client the player's.
        const std::string& own = c.isServer() ? s.ComputerCutName : s.PlayerCutName;
        const std::string& opponent = c.isServer() ? s.PlayerCutName : s.ComputerCutName;
        // Online, Dealer is relative to this end, Player when this side deals and Computer when
        // the opponent does, while DealerRole names the Client or the Server outright.
        if (c.dealsHere()) {
            s.Dealer = s.FirstDealer = Side::Player;
            table.LblAnnouncePts.setCaption(c.text("You Get First Crib", "Tu Obtiens le Crib"));
            table.Lblinfo2.setCaption(
                c.text("You get First Deal and First Crib - You Cut a ",
                    "Tu as le Premier Crib et Brassera en Premier - Tu as Coupé un ")
                + own + c.text(" and Opponent Cut a ", " et l'Adversaire a Coupé un ") + opponent);
            table.LblDiscardNfo.setCaption(
                c.text("You get First Deal and First Crib. You May Shuffle Now",
                    "Tu as le Premier Crib. Brasse les Cartes pour Débuter"));
        } else {
            s.Dealer = s.FirstDealer = Side::Computer;
            table.LblAnnouncePts.setCaption(c.text("Opponent Gets Crib", "Adversaire aura Crib"));
            table.Lblinfo2.setCaption(
                c.text("Opponent gets First Deal and First Crib - You Cut a ",
                    "Adversaire a le Premier Crib et Brassera en Premier - Tu as Coupé un ")
                + own + c.text(" and Opponent Cut a ", " et l'Adversaire a Coupé un ") + opponent);
            table.LblDiscardNfo.setCaption(
                c.text("Opponent gets First Deal and First Crib, it will Shuffle Now",
                    "Adversaire a le Premier Crib, il Brassera Maintenant pour Débuter"));
        }
    }
    c.pulse("");

    // The button keeps its distance from the deck frame in both places: 3110 + 300 = 3410 and 1630
    // + 300 = 1930, with its label another 110 to the right.
    table.ImgShuffleDeal.move(Twips {playerLower ? 3410 : 1930}, Twips {890});
    table.LblShuffleDeal.move(Twips {playerLower ? 3520 : 2040}, Twips {910});

    table.TimerLowCardDeals.setEnabled(false);
    table.ImgCribCard[1].setToolTipText({});
    table.ImgCribCard[2].setToolTipText({});
    // Values and positions return to their state before a cut. The cut names are left as they are;
    // the captions above were built from them.
    s.ComputerCutValue.clear();
    s.PlayerCutValue.clear();
    s.ComputerCutPosition = s.PlayerCutPosition = 0;
    s.CuttingForDeal = false;

    placeStartMarks();

    s.GamePhase = GamePhase::LblShuffleDeal;
    // Online the shuffle is registered as the owed action on both outcomes, whichever side deals.
    if (c.isOnline()) {
        c.owePlayerAction("LblShuffleDeal");
    }
    table.ImgShuffleDeal.setVisible(true);
    table.LblShuffleDeal.setVisible(true);
    s.ComputerCutDone = false;
    s.CutForDealState = CutForDealState::None;
    if (!c.form1.enabled()) {
        c.setMainWindowEnabled(true);
    }
}

void FirstDealDecision::placeStartMarks()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    // Anything but Computer, None included, gives the player the first column.
    const bool computerFirst = c.state.FirstDealer == Side::Computer;
    // Column of the first dealer (the first track), then of the other side.
    const auto place = [&](forms::Control& computerMark,
                           forms::Control& playerMark,
                           int firstLeft,
                           int firstTop,
                           int otherLeft,
                           int otherTop) {
        // The calls below pass the marks in a fixed order, computer then player; this pair swaps
        // them so that the first coordinates go to the first dealer. When the player deals first,
        // the player's first peg goes to left 210 and the computer's to 450.
        forms::Control& first = computerFirst ? computerMark : playerMark;
        forms::Control& other = computerFirst ? playerMark : computerMark;
        first.move(Twips {firstLeft}, Twips {firstTop});
        other.move(Twips {otherLeft}, Twips {otherTop});
    };
    place(table.ImgPeg1Com, table.ImgPeg1Player, 210, 7460, 450, 7460);
    place(table.ImgPeg2Com, table.ImgPeg2Player, 210, 7680, 450, 7680);
    // GameEnd::PlaceMarathonMarkers() later compares the player's bulb with 500 to find the
    // player's column, so these lefts, 0 and 1880, must stay on either side of that bound.
    place(table.ImgBulbPC, table.ImgBulbPlyr, 0, 8000, 1880, 8000);
    place(table.ImgThermoPC, table.ImgThermoPlyr, 0, 8000, 1880, 8000);
    const int board = c.services.settings.BoardStyle();
    // Boards 7 and 8 set the two sides next to each other at one height, boards from 9 up set them
    // one below the other, and lower numbers leave these marks where they are.
    if (board == 7 || board == 8) {
        place(table.ImgOnBoardPC, table.ImgOnBoardPyr, 760, 2440, 1620, 2440);
        place(table.LblOnBoardPC, table.LblOnBoardPyr, 640, 2640, 1500, 2640);
        place(table.LblOnBoardPtsPC, table.LblOnBoardPtsPyr, 640, 2880, 1510, 2880);
    } else if (board >= 9) {
        place(table.ImgOnBoardPC, table.ImgOnBoardPyr, 1080, 1080, 1190, 4800);
        place(table.LblOnBoardPC, table.LblOnBoardPyr, 960, 1320, 1070, 5040);
        place(table.LblOnBoardPtsPC, table.LblOnBoardPtsPyr, 960, 1560, 1070, 5280);
    }

    // All pegs, bulbs and thermometers were moved above whatever the board; here the board's own
    // kind of mark is shown, and nothing is hidden.
    if (board <= 6) {
        for (forms::Image* peg :
            {&table.ImgPeg1Com, &table.ImgPeg2Com, &table.ImgPeg1Player, &table.ImgPeg2Player}) {
            peg->setVisible(true);
        }
    } else if (board <= 8) {
        for (forms::Image* mark :
            {&table.ImgBulbPC, &table.ImgBulbPlyr, &table.ImgThermoPC, &table.ImgThermoPlyr}) {
            mark->setVisible(true);
        }
    } else {
        table.Labe29Two.move(Twips {0}, Twips {3900}, Twips {2565}, Twips {140});
        table.Label29Nine.move(Twips {0}, Twips {8000}, Twips {2565}, Twips {3740});
        table.Labe29Two.setVisible(true);
        table.Label29Nine.setVisible(true);
    }
}

} // namespace corvandel::engine
