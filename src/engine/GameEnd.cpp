// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEnd.h"

#include "engine/StatisticsFile.h"
#include "engine/TableContext.h"
#include "windows/Form1.h"

#include <QtGlobal>

#include <array>
#include <string>
#include <string_view>

namespace corvandel::engine {
namespace {

using common::Side;
using forms::Twips;

// Brings a won game to its close: it halts the game's steps, presents the winner, adds up wins and
// marathon, writes the statistics and releases the table, online by closing the game with the
// peer. EndOfGame() drives the order, and tallyWin() has to run early because it fixes the win and
// skunk counts that recordStatistics() reads and raises the marathon wins that countMarathon()
// judges. The count of the winner's visible cards ties the caption to the picture laid over it.
constexpr std::array<std::string_view, 12> kEndSounds {"KXBENDT1",
    "KXBENDT1",
    "KXBFO2CRWD",
    "KXBFO2CRWD",
    "KXBFO4CRWD",
    "KXBFO4CRWD",
    "KXBWINNER1",
    "KXBWINNER1",
    "KXBWINNER2",
    "KXBWINNER2",
    "KXBSCHEER2",
    "KXBSCHEER2"};

// The second and third words carry their own leading dash, so a caption of one, two or three words
// is made by plain appending.
struct CaptionWords
{
    std::array<std::string_view, 3> english;
    std::array<std::string_view, 3> french;
};

// The six rows are the six orders of the three words. The first two must stay in front: the
// two-card caption draws from them alone, which keeps Champion out of it.
constexpr std::array<CaptionWords, 6> kWinnerCaptions {{
    {{"Winner", " - Victory", " - Champion"}, {"Gagnant", " - Victoire", " - Champion"}},
    {{"Victory", " - Winner", " - Champion"}, {"Victoire", " - Gagnant", " - Champion"}},
    {{"Victory", " - Champion", " - Winner"}, {"Victoire", " - Champion", " - Gagnant"}},
    {{"Champion", " - Winner", " - Victory"}, {"Champion", " - Gagnant", " - Victoire"}},
    {{"Champion", " - Victory", " - Winner"}, {"Champion", " - Victoire", " - Gagnant"}},
    {{"Winner", " - Champion", " - Victory"}, {"Gagnant", " - Champion", " - Victoire"}},
}};

struct OnceMoreWords
{
    std::string_view englishCaption;
    std::string_view englishTip;
    std::string_view frenchCaption;
    std::string_view frenchTip;
};

// Caption and tip read on as one phrase, such as Try Again with Next Game. The French rows come in
// equal pairs, so eight draws give four French offers.
constexpr std::array<OnceMoreWords, 8> kOnceMoreWords {{
    {"New Game", "", "Nouveau", "Match"},
    {"Next Game", "", "Nouveau", "Match"},
    {"Play Next", "Game", "Encore", "Jouer"},
    {"Play Again", "New Game", "Encore", "Jouer"},
    {"Try Another", "Next Game", "Prochaine", "Partie"},
    {"Try Again", "Next Game", "Prochaine", "Partie"},
    {"Play More", "New Game", "Suivante", "Partie"},
    {"Once More", "New Game", "Suivante", "Partie"},
}};

// One width for each number of visible cards from 1 to 4, growing by 840 twips a card.
constexpr std::array<int, 4> kWinnerLabelWidths {1380, 2220, 3060, 3900};
// The left for 1 to 10 wins, at element wins - 1. The steps vary between 220 and 240 twips, so a
// fixed step would miss the places.
constexpr std::array<int, 10> kMarathonLefts {
    180, 400, 630, 860, 1090, 1330, 1560, 1800, 2020, 2250};
// The tops grow from 3120 for the first win to 5220 for the tenth, so the marker moves down its
// column as wins are added.
constexpr std::array<int, 10> kMarathonClimbTops {
    3120, 3340, 3570, 3810, 4030, 4280, 4500, 4740, 4980, 5220};

} // namespace

GameEnd::GameEnd(TableContext& context)
    : m_context(context)
{ }

// Expects Winner and both scores to be final; nothing in here decides who won.
void GameEnd::EndOfGame()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    // Only a game that runs on to a winner ends here: never a cancelled one, never twice.
    if ((s.Winner != Side::Player && s.Winner != Side::Computer)
        || s.GamePhase == GamePhase::None) {
        return;
    }
    c.stopGameSteps();

    // The window stays disabled while the ending is laid out. Offline it is enabled again further
    // down; online this method returns without doing so itself.
    c.setMainWindowEnabled(false);
    table.FramePlayerCards.setEnabled(false);
    table.FramePCCards.setEnabled(false);
    // Each sound stands twice in the table, so the twelve faces give six equal chances: a 5 and a
    // 6 both play KXBFO4CRWD.
    c.sound(kEndSounds[static_cast<std::size_t>(c.die(12) - 1)]);
    table.Lbl2PyrLimit.setVisible(false);
    table.ImgBackPyrCards.setToolTipText({});
    for (int slot = 1; slot <= 6; ++slot) {
        table.ImgPlyrCard[slot].setToolTipText({});
    }
    for (int slot = 1; slot <= 4; ++slot) {
        table.ImgHandCardPlyr[slot].setToolTipText({});
    }

    // Counted once and handed to both the caption and the picture, so that the two are chosen for
    // the same size.
    const int shownCards = visibleWinnerCards();
    showWinnerCaption(shownCards);
    if (!c.isOnline()) {
        offerOnceMore();
    }
    tallyWin();
    announceWinner();
    // Has to precede recordStatistics(): a marathon that ends with this game is then stored with
    // both win counts back at 0.
    countMarathon();
    showWinnerPicture(shownCards);
    recordStatistics();

    s.play.PlayerCardInHand = {};
    s.play.ComputerCardInHand = {};
    s.NoGameRunning = true;
    // Winner, FirstDealer and the scores keep their values after the game.
    s.Dealer = Side::None;
    c.services.options.setCribOptionsEnabled(true);
    // The guard at the top tests for this value, so a repeated call returns at once until the
    // phase changes again.
    s.GamePhase = GamePhase::None;
    // No move is owed any more: the countdown stops before the limit is switched off.
    c.clearPendingAction();
    c.online.PendingPlayerAction.clear();
    c.online.MoveTimeLimitOn = false;
    if (!c.isOnline()) {
        c.setMainWindowEnabled(true);
        return;
    }
    closeOnlineGame();
}

// Counts visible pictures anywhere in the winner's own row, so a gap between cards does not end
// the count.
int GameEnd::visibleWinnerCards() const
{
    const windows::Form1Table& table = m_context.table;
    const auto& row = m_context.state.Winner == Side::Computer ? table.ImgCompCardPlayed
                                                               : table.ImgPlyrCardPlayed;
    int shown = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (row[slot].visible()) {
            ++shown;
        }
    }
    return shown;
}

void GameEnd::showWinnerCaption(int shownCards)
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    const bool computerWon = c.state.Winner == Side::Computer;
    forms::Label& label = computerWon ? table.LblPtsTotalPC : table.LblPtsTotalPyr;
    const auto& row = computerWon ? table.ImgCompCardPlayed : table.ImgPlyrCardPlayed;
    // No visible card takes the full width, as four do, which also keeps the index from becoming
    // -1. Two cards give index 1, 2220 twips.
    const int widthIndex = shownCards == 0 ? 3 : shownCards - 1;
    label.setWidth(Twips {kWinnerLabelWidths[static_cast<std::size_t>(widthIndex)]});
    // The label starts at the first card place even when that card is not visible.
    label.setLeft(row[1].left());

    const int row6 = c.die(shownCards == 2 ? 2 : 6);
    const CaptionWords& words = kWinnerCaptions[static_cast<std::size_t>(row6 - 1)];
    const auto& chosen = c.french() ? words.french : words.english;
    std::string caption(chosen[0]);
    // One card gets one word, two or three cards get two, and four or none get all three. The
    // fourth English row thus gives "Champion" for one card, "Champion - Winner" for three and
    // "Champion - Winner - Victory" for four.
    if (shownCards != 1) {
        caption += chosen[1];
    }
    if (shownCards == 0 || shownCards == 4) {
        caption += chosen[2];
    }
    label.setCaption(caption);
}

void GameEnd::offerOnceMore()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    const OnceMoreWords& words = kOnceMoreWords[static_cast<std::size_t>(c.die(8) - 1)];
    table.LblNewGame.setCaption(c.text(words.englishCaption, words.frenchCaption));
    table.LblNewGame.setToolTipText(c.text(words.englishTip, words.frenchTip));
    table.ImgNewGame.move(Twips {3650}, Twips {3420});
    table.LblNewGame.move(Twips {3710}, Twips {3560});
    table.ImgNewGame.setVisible(true);
    table.LblNewGame.setVisible(true);
    // Undoes the disabling at the start of EndOfGame(). Online no offer is made, so there the
    // frame stays disabled.
    table.FramePCCards.setEnabled(true);
}

void GameEnd::tallyWin()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    const bool computerWon = s.Winner == Side::Computer;
    const int loserScore = computerWon ? s.PlayerScore : s.ComputerScore;
    // A speed game counts no skunks, even with the skunk setting on.
    const bool skunkCounts = c.services.settings.SkunkOn() && !c.services.settings.SpeedGame();
    // Both fields outlive this call, so they are set afresh for each game before a skunk can raise
    // them.
    m_gameWinsAdded = 1;
    m_skunksAdded = 0;
    // The lower limit must be tested first, because a score of 60 also passes the test for 90. A
    // loser at 60 gives 3 wins and 2 skunks, at 75 it gives 2 and 1, and at 91 a plain single win.
    if (skunkCounts && loserScore <= 60) {
        m_gameWinsAdded = 3;
        m_skunksAdded = 2;
    } else if (skunkCounts && loserScore <= 90) {
        m_gameWinsAdded = 2;
        m_skunksAdded = 1;
    }
    Statistics& totals = s.statistics;
    (computerWon ? totals.ComputerGamesWon : totals.PlayerGamesWon) += m_gameWinsAdded;
    (computerWon ? totals.ComputerSkunks : totals.PlayerSkunks) += m_skunksAdded;
    if (c.services.settings.MarathonOn()) {
        (computerWon ? s.ComputerMarathonWins : s.PlayerMarathonWins) += m_gameWinsAdded;
    }
    if (m_skunksAdded == 0) {
        return;
    }
    // The skunk count runs one behind the wins, so 2 here means a game worth three wins.
    const bool triple = m_skunksAdded == 2;
    std::string message;
    if (!computerWon) {
        message = triple
            ? c.text("Skunked - Worth 3 Wins for You", "Skunké - Triple Victoire à Vous")
            : c.text("Skunked - Worth 2 Wins for You", "Skunké - Double Victoire à Vous");
    } else if (!c.isOnline()) {
        message = triple
            ? c.text("Skunked - Worth 3 Wins for PC", "Skunké - Triple Victoire à Ordi")
            : c.text("Skunked - Worth 2 Wins for PC", "Skunké - Double Victoire à Ordi");
    } else {
        message = triple
            ? c.text("Skunked - 3 Wins for Opponent", "Skunk: Triple Victoire Adversaire")
            : c.text("Skunked - 2 Wins for Opponent", "Skunk: Double Victoire Adversaire");
    }
    c.table.LblMarathonXmsg.setCaption(message);
    c.table.LblMarathonXmsg.setVisible(true);
}

// The winner's score comes first in the points line: offline, 121 to 98 reads "Player 121 - PC 98"
// when the player wins and "PC 121 - Player 98" when the computer does.
void GameEnd::announceWinner()
{
    TableContext& c = m_context;
    const EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    const std::string p = std::to_string(s.PlayerScore);
    const std::string computer = std::to_string(s.ComputerScore);
    const bool computerWon = s.Winner == Side::Computer;
    if (computerWon && !c.isOnline()) {
        table.LblAnnounceName.setCaption(c.text("PC Wins this Game", "Ordi Gagne ce Match"));
        table.LblAnnouncePts.setCaption(
            c.text("PC ", "Ordi ") + computer + c.text(" - Player ", " - Joueur ") + p);
    } else if (computerWon) {
        table.LblAnnounceName.setCaption(c.text("Opponent Wins Game", "Adversaire Gagne Match"));
        table.LblAnnouncePts.setCaption(
            c.text("Opp. ", "Adv. ") + computer + c.text(" - Player ", " - Joueur ") + p);
    } else {
        table.LblAnnounceName.setCaption(c.text("Player Wins this Game", "Joueur Gagne ce Match"));
        table.LblAnnouncePts.setCaption(c.text("Player ", "Joueur ") + p
            + (c.isOnline() ? c.text(" - Opp. ", " - Adv. ") : c.text(" - PC ", " - Ordi "))
            + computer);
    }
    (computerWon ? table.LblPtsTotalPC : table.LblPtsTotalPyr).setVisible(true);
}

void GameEnd::countMarathon()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    if (!c.services.settings.MarathonOn()) {
        return;
    }
    // A skunk adds 2 or 3 at once, so 9 wins can become 12. The cap brings that back to 10, the
    // last place the marker tables hold; beyond it the marker would not be moved.
    s.PlayerMarathonWins = std::min(s.PlayerMarathonWins, 10);
    s.ComputerMarathonWins = std::min(s.ComputerMarathonWins, 10);
    // Placed before a finished marathon sets the counts to 0, so the deciding win still reaches
    // the board.
    PlaceMarathonMarkers();
    const int length = c.services.settings.MarathonLength();
    const std::string n = std::to_string(length);
    std::string message;
    if (s.ComputerMarathonWins >= length) {
        message = c.isOnline()
            ? c.text("Opponent Wins " + n + " Game Marathon", "Adversaire Gagne Marathon de " + n)
            : c.text("PC Wins the " + n + " Game Marathon", "Ordi Gagne le Marathon de " + n);
    } else if (s.PlayerMarathonWins >= length) {
        message = c.text("You Won the " + n + " Game Marathon", "Vous Gagnez le Marathon de " + n);
    } else {
        return;
    }
    // This is the label tallyWin() uses for a skunk, so when a skunk also ends the marathon, the
    // marathon text replaces it.
    c.table.LblMarathonXmsg.setCaption(message);
    c.table.LblMarathonXmsg.setVisible(true);
    s.MarathonFinished = true;
    s.PlayerMarathonWins = s.ComputerMarathonWins = 0;
}

// Works from the current counts and checks the marathon setting itself, so it does not depend on
// being called from countMarathon(). It never hides a marker: with 0 wins, its visibility stays as
// it was.
void GameEnd::PlaceMarathonMarkers()
{
    TableContext& c = m_context;
    const EngineState& s = c.state;
    windows::Form1Table& table = c.table;
    if (!c.services.settings.MarathonOn()) {
        return;
    }
    const int board = c.services.settings.BoardStyle();
    const auto place = [&](forms::Image& marker, int wins, bool player) {
        if (wins < 1 || wins > 10) {
            return;
        }
        const auto n = static_cast<std::size_t>(wins - 1);
        if (board == 7 || board == 8) {
            const int leftColumn = board == 7 ? 790 : 700;
            const int rightColumn = board == 7 ? 1660 : 1740;
            // The first dealer's bulb was put at 0 and the other side's at 1880, so the player's
            // bulb tells which column is the player's.
            const bool playerLeft = table.ImgBulbPlyr.left() <= Twips {500};
            // True for the player in the left column, and for the computer when the player is in
            // the right one. On board 7 with the player on the left, 3 player wins go to 790, 3570
            // and 1 computer win to 1660, 3120.
            const bool onLeft = player == playerLeft;
            marker.move(Twips {onLeft ? leftColumn : rightColumn}, Twips {kMarathonClimbTops[n]});
        } else {
            marker.move(Twips {kMarathonLefts[n]}, Twips {player ? 8000 : 8180});
        }
    };
    // Corrects the top for three boards and leaves the left alone. It has to follow place(), whose
    // move would otherwise overwrite the corrected top.
    const auto adjustTop = [&](forms::Image& marker, bool player) {
        if (board == 4) {
            marker.setTop(Twips {player ? 8010 : 8200});
        } else if (board == 10) {
            marker.setTop(Twips {player ? 8010 : 8180});
        } else if (board == 12) {
            marker.setTop(Twips {player ? 7980 : 8160});
        }
    };
    place(table.ImgGWP, s.PlayerMarathonWins, true);
    adjustTop(table.ImgGWP, true);
    place(table.ImgGWC, s.ComputerMarathonWins, false);
    adjustTop(table.ImgGWC, false);
    // The pictures are taken from the on-board marks at each call, so a changed mark reaches its
    // marker at the next placement.
    table.ImgGWC.setPicture(table.ImgOnBoardPC.picture());
    table.ImgGWP.setPicture(table.ImgOnBoardPyr.picture());
    if (s.PlayerMarathonWins > 0) {
        table.ImgGWP.setVisible(true);
    }
    if (s.ComputerMarathonWins > 0) {
        table.ImgGWC.setVisible(true);
    }
}

void GameEnd::showWinnerPicture(int shownCards)
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    const bool computerWon = c.state.Winner == Side::Computer;
    // No visible card uses the four-card family, matching the width of the caption. Families 1 and
    // 2 draw from 14 pictures, 3 and 4 from 18; three cards in French with a draw of 7 give
    // WIN3MSGFRA7.
    const int family = shownCards >= 1 && shownCards <= 3 ? shownCards : 4;
    const int picture = c.die(shownCards == 1 || shownCards == 2 ? 14 : 18);
    const std::string resource = "WIN" + std::to_string(family) + "MSG"
        + (c.french() ? "FRA" : "ENG") + std::to_string(picture);
    c.services.pictures.LoadResourcePicture(computerWon ? "WinnerPixPC" : "WinnerPixPYR", resource);
    c.services.pictures.PickHighlightShade();
    forms::Label& label = computerWon ? table.LblPtsTotalPC : table.LblPtsTotalPyr;
    forms::Image& image = computerWon ? table.ImgWinPC : table.ImgWinPlyr;
    // Relies on showWinnerCaption() having set the label's left already.
    image.move(label.left(), label.top());
    image.setVisible(true);
    const forms::Colour shade = c.services.pictures.HighlightShade();
    // Text and background get the same shade, so the caption disappears and the label serves as a
    // plain coloured ground for the picture.
    label.setBackColor(shade);
    label.setForeColor(shade);
}

void GameEnd::recordStatistics()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    recordFinishedGame(s.statistics,
        FinishedGame {s.Winner,
            s.PlayerScore,
            s.ComputerScore,
            s.PlayerBestCount,
            s.ComputerBestCount,
            m_gameWinsAdded,
            m_skunksAdded});
    StatisticsRecord record;
    record.languageCode = StatisticsRecord::languageCodeFor(c.french());
    record.gameLengthCode = StatisticsRecord::gameLengthCodeFor(c.services.settings.SpeedGame());
    record.statistics = s.statistics;
    record.marathonCode = StatisticsRecord::marathonCodeFor(c.services.settings.MarathonOn());
    record.MarathonLength = static_cast<std::int16_t>(c.services.settings.MarathonLength());
    record.PlayerMarathonWins = static_cast<std::int16_t>(s.PlayerMarathonWins);
    record.ComputerMarathonWins = static_cast<std::int16_t>(s.ComputerMarathonWins);
    // The end of the game never depends on the write.
    const StatisticsWrite written = writeStatisticsFile(c.dataFolder, record);
    // The spare copy's result is looked at when the main file was written; a failed main file is
    // reported alone.
    if (!written.main) {
        qWarning("statistics not written: %s", written.main.error().c_str());
        c.services.notices.statisticsNotSaved(written.main.errorCode());
    } else if (!written.copy) {
        // The log line for a failed copy is written once for this object, while the notice is
        // raised at each failure.
        if (!m_copyFailureLogged) {
            m_copyFailureLogged = true;
            qWarning("statistics written, their spare copy not: %s", written.copy.error().c_str());
        }
        c.services.notices.statisticsCopyNotSaved(written.copy.errorCode());
    }
}

void GameEnd::closeOnlineGame()
{
    TableContext& c = m_context;
    OnlineMailbox& online = c.online;
    online.LinkState.clear();
    c.services.link.RemoveRequest();
    online.ListedFlag.clear();
    c.services.link.hideRequestPanel();
    // A mark that is already set is kept.
    if (online.GameOverMark.empty()) {
        online.GameOverMark = "FINIE";
    }
    online.PeerWaitState = "GameOverDisconnect";
    c.services.link.startNeedData();
    // The Server alone announces the end from here; the Client sends nothing.
    if (c.isServer()) {
        c.sendToPeer("Server-Send-Card", "GAME-FINIE");
    }
    // Comes last, after the end message has been handed over for the peer.
    online.clearOpponent();
}

} // namespace corvandel::engine
