// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game table of the main window: the play area with its frames (hands, deck, peg board,
// score details), the cards and their rows, the buttons of the game, the pegs and board marks,
// the status line and prompt, and the timers that drive the game's steps.
//
// Units: the play area is pixel-scaled, so the frames, the colour chips and the status line are
// placed in pixels; everything inside a frame is in twips.

#include "forms/ControlArray.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/Timer.h"

#include <array>

namespace corvandel::forms {
class Window;
}

namespace corvandel::windows {

struct Form1Table
{
    explicit Form1Table(forms::Window& window);
    Form1Table(const Form1Table&) = delete;
    Form1Table& operator=(const Form1Table&) = delete;

    // The texts of the score details: what is counted, the total, the breakdowns of a hand and
    // of the crib, and the message line.
    std::array<forms::Label*, 13> scoreDetailTexts();

    // The play area and the frames on it.
    forms::PictureBox PicturePobbin; // `PlayArea`
    forms::Frame FrameBoxes; // the table
    forms::Image ImgBckPic; // its background
    forms::Frame FrameCribBoard; // the peg board
    forms::Frame FrameGameHilites; // the score details
    forms::Frame FramePCCards; // the computer side's hand
    forms::Frame FramePlayerCards; // the player's hand
    forms::Frame FrameDeck; // the deck, its cuts and the Shuffle button

    // On the play area.
    forms::Label LblPeriodTtl2; // the title line with the scores
    forms::Label Lblinfo2; // the status line
    forms::Label Lbl2PyrLimit; // the online move countdown
    forms::Image ImgColorPC; // the sides' colour chips
    forms::Image ImgColorPlyr;

    // The deck frame.
    forms::Image ImgBackDeck;
    forms::Image ImgDeckCribP; // the closed deck, deck side of a player's cut
    forms::Image ImgDeckCribC; // deck side of the computer side's cut
    forms::Image imgDeckBackCrib;
    forms::Image ImgCutCards; // the fanned deck
    forms::Shape ShapeCutCards; // the highlight that wanders over it
    forms::ControlArray<forms::Image> ImgCribCard; // 1..4: cut cards, then the crib faces
    forms::Shape ShapeDeck; // the dealer box round the winning cut
    forms::Image ImgShuffleDeal;
    forms::Label LblShuffleDeal; // Shuffle
    forms::Image ImgStartCard; // holds the start card's face

    // The computer side's hand frame.
    forms::Image ImgBackPCcards;
    forms::Image ImgDeckComputer; // deck pile when the computer side deals
    forms::Image imgDeckBackPC; // its top card
    forms::ControlArray<forms::Image> ImgCompBack; // 1..6 dealt, face down
    forms::ControlArray<forms::Image> ImgCompCard; // 1..6 the faces, never shown
    forms::ControlArray<forms::Image> ImgHandCardPC; // 1..4 kept, face down
    forms::ControlArray<forms::Image> ImgCompCardPlayed; // 1..4 laid in the play
    forms::Image ImgCribPC; // crib pile when the computer side deals
    forms::Label LblGOPC;
    forms::Label LblPtsTotalPC; // total bar of the show, winner band
    forms::Image ImgPtsTotalPC;
    forms::Image ImgWinPC;
    forms::Image ImgNewGame; // Once More
    forms::Label LblNewGame;

    // The player's hand frame.
    forms::Image ImgBackPyrCards;
    forms::Image ImgDeckPlayer; // deck pile when the player deals
    forms::Image imgDeckBackPlayer; // its top card
    forms::ControlArray<forms::Image> ImgPlyrCard; // 1..6 dealt
    forms::ControlArray<forms::Image> ImgHandCardPlyr; // 1..4 kept
    forms::ControlArray<forms::Image> ImgPlyrCardPlayed; // 1..4 laid (1 and 4 hold the throws)
    forms::Image ImgCribPyr; // crib pile when the player deals
    forms::Label LblGOPlyr;
    forms::Label LblPtsTotalPyr;
    forms::Image ImgPtsTotalPyr;
    forms::Image ImgWinPlyr;
    forms::Image ImgDiscard; // backing of Discard and DEAL
    forms::Label LblDiscard; // Discard
    forms::Label LblBrasser; // DEAL
    forms::Label LblPyrSayGo; // SAY GO, never shown
    forms::Label LblDiscardNfo; // the prompt

    // The peg board frame.
    forms::Image ImageBoardBck; // the table continued under the board
    forms::Image ImageBoard1; // the board
    forms::Image ImageBoard29inv; // overlay of the bar boards
    forms::Label Labe29Two; // progress bar of the first track
    forms::Label Label29Nine; // progress bar of the second track
    forms::Image ImgThermoPC; // thermometers of boards 7 and 8
    forms::Image ImgThermoPlyr;
    forms::Image ImgBulbPC;
    forms::Image ImgBulbPlyr;
    forms::Image ImgPeg1Com;
    forms::Image ImgPeg2Com;
    forms::Image ImgPeg1Player;
    forms::Image ImgPeg2Player;
    forms::Image ImgOnBoardPC; // board marks of boards 7..12
    forms::Image ImgOnBoardPyr;
    forms::Label LblOnBoardPC;
    forms::Label LblOnBoardPyr;
    forms::Label LblOnBoardPtsPC;
    forms::Label LblOnBoardPtsPyr;
    forms::Label LblWinner;
    forms::Image ImgGWP; // marathon markers
    forms::Image ImgGWC;

    // The score-details frame.
    forms::Image ImgHilitesBack;
    forms::Image ImgPts311; // the big count digits
    forms::Image ImgPts312;
    forms::Label LblAnnounceName;
    forms::Label LblAnnouncePts;
    forms::Label Lbl15s; // the hand's breakdown
    forms::Label LblPairs;
    forms::Label LblRuns;
    forms::Label LblFlush;
    forms::Label LblJack;
    forms::Label Lbl15sCrib; // the crib's breakdown
    forms::Label LblPairsCrib;
    forms::Label LblRunsCrib;
    forms::Label LblFlushCrib;
    forms::Label LblJackCrib;
    forms::Label LblMarathonXmsg;

    // The game's timers, all off at rest.
    forms::Timer TimerLowCardDeals; // 2500 ms: drives the cut for the first deal
    forms::Timer TimerCutCardsHilite; // 250 ms: the highlight of that cut
    forms::Timer TimerDeal; // the deal animation
    forms::Timer TimerPCdiscard; // the computer's throw, once
    forms::Timer TimerStartCardHilite; // 250 ms: the start-card cut
    forms::Timer TimerPCplay; // the play's turns and the show's steps
};

} // namespace corvandel::windows
