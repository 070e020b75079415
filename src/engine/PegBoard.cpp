// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PegBoard.h"

#include "engine/PegHoleTable.h"
#include "engine/TableContext.h"
#include "windows/Form1Table.h"

#include <string>

namespace corvandel::engine {

using common::Side;
using forms::Twips;

PegBoard::PegBoard(TableContext& context)
    : m_context(context)
{ }

// Works on references into EngineState, so one path serves both sides. For a side that is neither
// player nor computer no score or marker changes; only the title is refreshed and the pending
// points are cleared. Combien should be above 0: with 0 the rear peg would land in the front peg's
// hole, and two pegs level anywhere but at 0 are not moved again.
void PegBoard::NewPointsNow(Side WhoPoints, int Combien)
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    const bool speedGame = c.services.settings.SpeedGame();
    const int target = speedGame ? 61 : 121;
    forms::Image* movedPeg = nullptr;
    forms::Image* thermometer = nullptr;
    int score = 0;

    if (WhoPoints == Side::Player || WhoPoints == Side::Computer) {
        const bool player = WhoPoints == Side::Player;
        // The first dealer's side runs on the first track for the whole game, whoever deals later.
        s.CurrentTrack = s.FirstDealer == WhoPoints ? Track::TrackOne : Track::TrackTwo;
        // The first track's bar takes the colour of the side on it.
        const forms::Colour playerColour = c.services.layout.playerPegColourStore();
        const forms::Colour computerColour = c.services.layout.computerPegColourStore();
        const bool playerOnTrackOne = s.FirstDealer == Side::Player;
        table.Labe29Two.setBackColor(playerOnTrackOne ? playerColour : computerColour);
        table.Label29Nine.setBackColor(playerOnTrackOne ? computerColour : playerColour);

        int& sideScore = player ? s.PlayerScore : s.ComputerScore;
        sideScore += Combien;
        // Points beyond the target are dropped: in a game to 121, 119 plus 5 is stored as 121.
        // Callers learn of the win from NoGameRunning, since nothing is returned.
        if (sideScore >= target) {
            sideScore = target;
            s.Winner = WhoPoints;
            s.NoGameRunning = true;
        }
        score = sideScore;
        (player ? table.LblOnBoardPtsPyr : table.LblOnBoardPtsPC).setCaption(std::to_string(score));

        int& peg1 = player ? s.PlayerPeg1Hole : s.ComputerPeg1Hole;
        int& peg2 = player ? s.PlayerPeg2Hole : s.ComputerPeg2Hole;
        forms::Image& peg1Image = player ? table.ImgPeg1Player : table.ImgPeg1Com;
        forms::Image& peg2Image = player ? table.ImgPeg2Player : table.ImgPeg2Com;
        // The peg with the lower hole is the rear one and jumps to the new score. With pegs at 5
        // and 0, three more points put the second peg at 8; two more then put the first at 10.
        if (peg1 > peg2) {
            peg2 = score;
            movedPeg = &peg2Image;
        } else if (peg2 > peg1) {
            peg1 = score;
            movedPeg = &peg1Image;
        }
        // At the first points both pegs stand at 0, so neither comparison above holds and the
        // first peg is chosen here.
        if (peg1 == 0 && peg2 == 0) {
            peg1 = score;
            movedPeg = &peg1Image;
        }
        thermometer = player ? &table.ImgThermoPlyr : &table.ImgThermoPC;
        c.sound(player ? "KXBSPASS2" : "KXBSPASS1");
    }

    showScoresInTitle();

    // The thermometer pointer is set in the same block that can choose a peg, so a chosen peg
    // means that it is valid too.
    if (movedPeg != nullptr) {
        // A game of 61 is pegged at twice the score, so it runs the whole board too.
        const int hole = speedGame ? (s.NoGameRunning ? 121 : 2 * score) : score;
        // In a speed game a score of 30 stands in hole 60. A win is given hole 121 directly,
        // because twice 61 would be 122, one past the finish.
        const PegHoleRow row = PegHoleTable(s.CurrentTrack, hole, c.services.settings.BoardStyle());
        // The first bar needs a new top and height together to keep its foot in place. The row
        // carries no height for the second track, so that bar only gets a new top.
        if (s.CurrentTrack == Track::TrackOne) {
            table.Labe29Two.setTop(Twips {row.barTop});
            table.Labe29Two.setHeight(Twips {row.barHeight});
        } else {
            table.Label29Nine.setTop(Twips {row.barTop});
        }
        movedPeg->move(Twips {row.pegLeft}, Twips {row.pegTop});
        thermometer->setTop(Twips {row.thermometerTop});
    }
    // A caller that still needs the points after this call must copy them first, as PegThePlay
    // does.
    s.PendingPoints = 0;

    if (s.Winner == Side::Player || s.Winner == Side::Computer) {
        const int board = c.services.settings.BoardStyle();
        if (board <= 6) {
            table.LblWinner.move(Twips {740}, Twips {1020});
        } else if (board <= 8) {
            table.LblWinner.move(Twips {740}, Twips {20});
        } else if (s.Winner == s.FirstDealer) {
            table.LblWinner.move(Twips {620}, Twips {840});
        } else {
            table.LblWinner.move(Twips {720}, Twips {4560});
        }
        table.LblWinner.setVisible(true);
    }
}

// NoGameRunning chooses between the running score and the winner's line, which names the winner
// first. In that line, a winner other than the computer side is shown as the player. Online, the
// two players' names replace the fixed words.
void PegBoard::showScoresInTitle()
{
    TableContext& c = m_context;
    const EngineState& s = c.state;
    const std::string p = std::to_string(s.PlayerScore);
    const std::string computer = std::to_string(s.ComputerScore);
    const std::string game = c.text("Corvandel Cribbage - ", "Rideror de Corvandel - ");
    const std::string winner = c.text("Winner = ", "Gagnant = ");
    std::string title;
    if (!c.isOnline()) {
        if (!s.NoGameRunning) {
            title = game + c.text("Player Points = ", "Joueur Points = ") + p
                + c.text(" - Computer Points = ", " - Ordinateur Points = ") + computer;
        } else if (s.Winner == Side::Computer) {
            title = game + winner + c.text("COMPUTER, Points = ", "ORDINATEUR, Points = ")
                + computer + c.text(" - Player Points = ", " - Joueur Points = ") + p;
        } else {
            title = game + winner + c.text("PLAYER, Points = ", "JOUEUR, Points = ") + p
                + c.text(" - Computer Points = ", " - Ordinateur Points = ") + computer;
        }
    } else {
        const std::string n = c.services.settings.PlayerName();
        const std::string& o = c.online.OpponentName;
        if (!s.NoGameRunning) {
            title = game + n + " = " + p + " - " + o + " = " + computer;
        } else if (s.Winner == Side::Computer) {
            title = game + winner + o + ", Points = " + computer + " - " + n + " Points = " + p;
        } else {
            title = game + winner + n + ", Points = " + p + " - " + o + " Points = " + computer;
        }
    }
    c.table.LblPeriodTtl2.setCaption(title);
}

} // namespace corvandel::engine
