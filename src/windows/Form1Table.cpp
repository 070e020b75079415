// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form1Table.h"

#include "forms/Window.h"

#include <array>
#include <chrono>

namespace corvandel::windows {
namespace {

using namespace forms::literals;

// Builds the controls of the cribbage table and gives them their resting places, looks, captions
// and timer intervals; no game step runs here. The constructor creates the controls, then passes
// them through small design helpers that set shared defaults, and overrides what differs for a
// single control. Because the helpers write stretch, back style or visibility, an override has to
// follow its helper call. Cards, marks and button captions leave their helpers hidden, to be shown
// when the game needs them. scoreDetailTexts hands out the score labels as one list for callers
// that treat them alike.
constexpr forms::Twips kCardWidth = 1380_tw;
constexpr forms::Twips kCardHeight = 1935_tw;
// The step is 1440 and a card is 1380 wide, so 60 twips stay between neighbours; the sixth card
// ends at 7200 + 1380 = 8580, the full width of a hand frame.
constexpr std::array<int, 6> kDealtLefts {0, 1440, 2880, 4320, 5760, 7200};
constexpr std::array<int, 4> kHandLefts {610, 2600, 4590, 6580};
// The step of 840 is less than a card's width, so played cards overlap by 540 twips and the row
// spans 2160 to 4680 + 1380 = 6060.
constexpr std::array<int, 4> kPlayedLefts {2160, 3000, 3840, 4680};

// Leaves the card hidden, so a card that should be seen at rest needs setVisible(true) after this
// call, as ImgDeckCribP gets.
void designCard(forms::Image& card, forms::Twips left, forms::Twips top)
{
    card.setStretch(true);
    card.move(left, top, kCardWidth, kCardHeight);
    card.setVisible(false);
}

// Places a whole row at one height. N comes from the table of lefts, but the loop runs over the
// control array's own bounds, so the array must start at index 1 and have no more than N elements.
template <std::size_t N>
void designRow(
    forms::ControlArray<forms::Image>& cards, const std::array<int, N>& lefts, forms::Twips top)
{
    for (int index = cards.firstIndex(); index <= cards.lastIndex(); ++index) {
        // Control indices start at 1 and the table at 0: card 3 of a dealt row takes lefts[2],
        // which is 2880.
        designCard(cards[index], forms::Twips {lefts[static_cast<std::size_t>(index - 1)]}, top);
    }
}

void designBackground(forms::Image& background, forms::Twips width, forms::Twips height)
{
    background.setStretch(true);
    background.move(0_tw, 0_tw, width, height);
}

// Takes general lengths because labels on the play area are placed in pixels and labels inside the
// frames in twips. Visibility is not touched, so callers hide a label themselves; without a
// caption argument the text is set to empty.
void designText(forms::Label& label,
    forms::Length left,
    forms::Length top,
    forms::Length width,
    forms::Length height,
    std::string caption = {})
{
    label.setBackStyle(forms::BackStyle::Transparent);
    label.move(left, top, width, height);
    label.setCaption(std::move(caption));
}

// Adds a button's look to designText: a fixed box of 1000 by 330 twips, centred text, hidden at
// rest. A longer text needs a wider box set afterwards, as LblNewGame gets.
void designButtonCaption(
    forms::Label& label, forms::Twips left, forms::Twips top, std::string caption)
{
    designText(label, left, top, 1000_tw, 330_tw, std::move(caption));
    // Bold only under the mouse.
    label.setFont(forms::Font {"Arial", 10, false});
    label.setAlignment(forms::Alignment::Center);
    label.setVisible(false);
}

void designMark(forms::Image& mark,
    forms::Twips left,
    forms::Twips top,
    forms::Twips width,
    forms::Twips height)
{
    mark.setStretch(true);
    mark.move(left, top, width, height);
    mark.setVisible(false);
}

// Switched off before the interval is set, so that giving the timer an interval cannot start it;
// whoever needs it later has to enable it.
void designTimer(forms::Timer& timer, std::chrono::milliseconds interval)
{
    timer.setEnabled(false);
    timer.setInterval(interval);
}

void designFrame(forms::Frame& frame,
    forms::Pixels left,
    forms::Pixels top,
    forms::Pixels width,
    forms::Pixels height)
{
    frame.setBorderStyle(forms::BorderStyle::None);
    frame.move(left, top, width, height);
}

} // namespace

// The initializers run in the header's declaration order, whatever their order here. That order
// puts each frame ahead of the controls on it, so a parent is already constructed when a child
// receives it; moving a frame below its children in the header would break this. The timers hang
// on the window itself, not on the play area.
Form1Table::Form1Table(forms::Window& window)
    : PicturePobbin(window, "PicturePobbin")
    , FrameBoxes(PicturePobbin, "FrameBoxes")
    , ImgBckPic(FrameBoxes, "ImgBckPic")
    , FrameCribBoard(PicturePobbin, "FrameCribBoard")
    , FrameGameHilites(PicturePobbin, "FrameGameHilites")
    , FramePCCards(PicturePobbin, "FramePCCards")
    , FramePlayerCards(PicturePobbin, "FramePlayerCards")
    , FrameDeck(PicturePobbin, "FrameDeck")
    , LblPeriodTtl2(PicturePobbin, "LblPeriodTtl2")
    , Lblinfo2(PicturePobbin, "Lblinfo2")
    , Lbl2PyrLimit(PicturePobbin, "Lbl2PyrLimit")
    , ImgColorPC(PicturePobbin, "ImgColorPC")
    , ImgColorPlyr(PicturePobbin, "ImgColorPlyr")
    , ImgBackDeck(FrameDeck, "ImgBackDeck")
    , ImgDeckCribP(FrameDeck, "ImgDeckCribP")
    , ImgDeckCribC(FrameDeck, "ImgDeckCribC")
    , imgDeckBackCrib(FrameDeck, "imgDeckBackCrib")
    , ImgCutCards(FrameDeck, "ImgCutCards")
    , ShapeCutCards(FrameDeck, "ShapeCutCards")
    , ImgCribCard(FrameDeck, 1, 4, "ImgCribCard")
    , ShapeDeck(FrameDeck, "ShapeDeck")
    , ImgShuffleDeal(FrameDeck, "ImgShuffleDeal")
    , LblShuffleDeal(FrameDeck, "LblShuffleDeal")
    , ImgStartCard(FrameDeck, "ImgStartCard")
    , ImgBackPCcards(FramePCCards, "ImgBackPCcards")
    , ImgDeckComputer(FramePCCards, "ImgDeckComputer")
    , imgDeckBackPC(FramePCCards, "imgDeckBackPC")
    , ImgCompBack(FramePCCards, 1, 6, "ImgCompBack")
    , ImgCompCard(FramePCCards, 1, 6, "ImgCompCard")
    , ImgHandCardPC(FramePCCards, 1, 4, "ImgHandCardPC")
    , ImgCompCardPlayed(FramePCCards, 1, 4, "ImgCompCardPlayed")
    , ImgCribPC(FramePCCards, "ImgCribPC")
    , LblGOPC(FramePCCards, "LblGOPC")
    , LblPtsTotalPC(FramePCCards, "LblPtsTotalPC")
    , ImgPtsTotalPC(FramePCCards, "ImgPtsTotalPC")
    , ImgWinPC(FramePCCards, "ImgWinPC")
    , ImgNewGame(FramePCCards, "ImgNewGame")
    , LblNewGame(FramePCCards, "LblNewGame")
    , ImgBackPyrCards(FramePlayerCards, "ImgBackPyrCards")
    , ImgDeckPlayer(FramePlayerCards, "ImgDeckPlayer")
    , imgDeckBackPlayer(FramePlayerCards, "imgDeckBackPlayer")
    , ImgPlyrCard(FramePlayerCards, 1, 6, "ImgPlyrCard")
    , ImgHandCardPlyr(FramePlayerCards, 1, 4, "ImgHandCardPlyr")
    , ImgPlyrCardPlayed(FramePlayerCards, 1, 4, "ImgPlyrCardPlayed")
    , ImgCribPyr(FramePlayerCards, "ImgCribPyr")
    , LblGOPlyr(FramePlayerCards, "LblGOPlyr")
    , LblPtsTotalPyr(FramePlayerCards, "LblPtsTotalPyr")
    , ImgPtsTotalPyr(FramePlayerCards, "ImgPtsTotalPyr")
    , ImgWinPlyr(FramePlayerCards, "ImgWinPlyr")
    , ImgDiscard(FramePlayerCards, "ImgDiscard")
    , LblDiscard(FramePlayerCards, "LblDiscard")
    , LblBrasser(FramePlayerCards, "LblBrasser")
    , LblPyrSayGo(FramePlayerCards, "LblPyrSayGo")
    , LblDiscardNfo(FramePlayerCards, "LblDiscardNfo")
    , ImageBoardBck(FrameCribBoard, "ImageBoardBck")
    , ImageBoard1(FrameCribBoard, "ImageBoard1")
    , ImageBoard29inv(FrameCribBoard, "ImageBoard29inv")
    , Labe29Two(FrameCribBoard, "Labe29Two")
    , Label29Nine(FrameCribBoard, "Label29Nine")
    , ImgThermoPC(FrameCribBoard, "ImgThermoPC")
    , ImgThermoPlyr(FrameCribBoard, "ImgThermoPlyr")
    , ImgBulbPC(FrameCribBoard, "ImgBulbPC")
    , ImgBulbPlyr(FrameCribBoard, "ImgBulbPlyr")
    , ImgPeg1Com(FrameCribBoard, "ImgPeg1Com")
    , ImgPeg2Com(FrameCribBoard, "ImgPeg2Com")
    , ImgPeg1Player(FrameCribBoard, "ImgPeg1Player")
    , ImgPeg2Player(FrameCribBoard, "ImgPeg2Player")
    , ImgOnBoardPC(FrameCribBoard, "ImgOnBoardPC")
    , ImgOnBoardPyr(FrameCribBoard, "ImgOnBoardPyr")
    , LblOnBoardPC(FrameCribBoard, "LblOnBoardPC")
    , LblOnBoardPyr(FrameCribBoard, "LblOnBoardPyr")
    , LblOnBoardPtsPC(FrameCribBoard, "LblOnBoardPtsPC")
    , LblOnBoardPtsPyr(FrameCribBoard, "LblOnBoardPtsPyr")
    , LblWinner(FrameCribBoard, "LblWinner")
    , ImgGWP(FrameCribBoard, "ImgGWP")
    , ImgGWC(FrameCribBoard, "ImgGWC")
    , ImgHilitesBack(FrameGameHilites, "ImgHilitesBack")
    , ImgPts311(FrameGameHilites, "ImgPts311")
    , ImgPts312(FrameGameHilites, "ImgPts312")
    , LblAnnounceName(FrameGameHilites, "LblAnnounceName")
    , LblAnnouncePts(FrameGameHilites, "LblAnnouncePts")
    , Lbl15s(FrameGameHilites, "Lbl15s")
    , LblPairs(FrameGameHilites, "LblPairs")
    , LblRuns(FrameGameHilites, "LblRuns")
    , LblFlush(FrameGameHilites, "LblFlush")
    , LblJack(FrameGameHilites, "LblJack")
    , Lbl15sCrib(FrameGameHilites, "Lbl15sCrib")
    , LblPairsCrib(FrameGameHilites, "LblPairsCrib")
    , LblRunsCrib(FrameGameHilites, "LblRunsCrib")
    , LblFlushCrib(FrameGameHilites, "LblFlushCrib")
    , LblJackCrib(FrameGameHilites, "LblJackCrib")
    , LblMarathonXmsg(FrameGameHilites, "LblMarathonXmsg")
    , TimerLowCardDeals(window, "TimerLowCardDeals")
    , TimerCutCardsHilite(window, "TimerCutCardsHilite")
    , TimerDeal(window, "TimerDeal")
    , TimerPCdiscard(window, "TimerPCdiscard")
    , TimerStartCardHilite(window, "TimerStartCardHilite")
    , TimerPCplay(window, "TimerPCplay")
{
    // The play area: hidden until the game window is laid out.
    PicturePobbin.setScaleMode(forms::ScaleMode::Pixels);
    PicturePobbin.setBorderStyle(forms::BorderStyle::None);
    PicturePobbin.move(0_px, 0_px, 800_px, 600_px);
    PicturePobbin.setVisible(false);

    designFrame(FrameBoxes, 20_px, 20_px, 760_px, 560_px);
    // Twips and pixels relate as 15 to 1 in this layout: 11700 by 8700 twips is 780 by 580 pixels,
    // 20 more each way than the frame has room for.
    designBackground(ImgBckPic, 11700_tw, 8700_tw);
    designFrame(FrameCribBoard, 609_px, 20_px, 171_px, 560_px);
    designFrame(FrameGameHilites, 609_px, 412_px, 171_px, 168_px);
    designFrame(FramePCCards, 28_px, 20_px, 572_px, 273_px);
    designFrame(FramePlayerCards, 28_px, 307_px, 572_px, 273_px);
    designFrame(FrameDeck, 60_px, 228_px, 106_px, 143_px);
    // Hiding the frame is enough to hide the deck pictures that are set visible below.
    FrameDeck.setVisible(false);

    designText(LblPeriodTtl2,
        68_px,
        2_px,
        664_px,
        16_px,
        "Corvandel Cribbage - Vanquish Your Opponent with the Highest Matching Cards to Win");
    LblPeriodTtl2.setAlignment(forms::Alignment::Center);
    designText(Lblinfo2, 28_px, 584_px, 744_px, 15_px);
    Lblinfo2.setAlignment(forms::Alignment::Center);
    Lblinfo2.setVisible(false);
    designText(Lbl2PyrLimit, 18_px, 583_px, 160_px, 15_px);
    Lbl2PyrLimit.setVisible(false);
    ImgColorPC.setStretch(true);
    ImgColorPC.move(4_px, 149_px, 16_px, 16_px);
    ImgColorPlyr.setStretch(true);
    ImgColorPlyr.move(4_px, 451_px, 16_px, 16_px);

    // The deck frame: the closed deck, the fanned deck with its highlight, the two cut cards.
    designBackground(ImgBackDeck, 7620_tw, 2160_tw);
    designCard(ImgDeckCribP, 100_tw, 100_tw);
    ImgDeckCribP.setVisible(true);
    designCard(ImgDeckCribC, 100_tw, 100_tw);
    designCard(imgDeckBackCrib, 100_tw, 100_tw);
    imgDeckBackCrib.setVisible(true);
    designMark(ImgCutCards, 100_tw, 120_tw, 1380_tw, 1950_tw);
    // Disabled as well as hidden: showing the fan does not yet let it take clicks, which needs its
    // own setEnabled(true).
    ImgCutCards.setEnabled(false);
    ShapeCutCards.move(300_tw, 120_tw, 220_tw, 250_tw);
    ShapeCutCards.setFillStyle(forms::FillStyle::Solid);
    ShapeCutCards.setVisible(false);
    // The four cards stand 1480 twips apart. The frame is 106 pixels, or 1590 twips, wide at this
    // point, so these cards, from 1680 on, lie beyond its right edge and need a wider frame to be
    // seen. The 7620 background already reaches past the fourth card's end at 7500.
    designCard(ImgCribCard[1], 1680_tw, 100_tw);
    designCard(ImgCribCard[2], 3160_tw, 100_tw);
    designCard(ImgCribCard[3], 4640_tw, 100_tw);
    designCard(ImgCribCard[4], 6120_tw, 100_tw);
    // A rim of 50 twips round ImgCribCard[1]: 1680 - 50 = 1630 across, 100 - 50 = 50 down, and
    // 1380 + 2 * 50 = 1480 wide. Framing another card means moving the shape by multiples of 1480.
    ShapeDeck.move(1630_tw, 50_tw, 1480_tw, 2035_tw);
    ShapeDeck.setBorderWidth(3);
    ShapeDeck.setBorderColor(forms::colours::kWhite);
    ShapeDeck.setVisible(false);
    designMark(ImgShuffleDeal, 1930_tw, 890_tw, 1200_tw, 390_tw);
    designButtonCaption(LblShuffleDeal, 2040_tw, 910_tw, "Shuffle");
    designCard(ImgStartCard, 100_tw, 100_tw);

    // The computer side's hand.
    designBackground(ImgBackPCcards, 8580_tw, 4095_tw);
    designCard(ImgDeckComputer, 200_tw, 2180_tw);
    // Set 40 twips to the right of the pile and 40 above it, so an edge of the pile stays in sight
    // beside the top card.
    designCard(imgDeckBackPC, 240_tw, 2140_tw);
    designRow(ImgCompBack, kDealtLefts, 0_tw);
    designRow(ImgCompCard, kDealtLefts, 0_tw);
    designRow(ImgHandCardPC, kHandLefts, 0_tw);
    designRow(ImgCompCardPlayed, kPlayedLefts, 2140_tw);
    designCard(ImgCribPC, 6640_tw, 2140_tw);
    designText(LblGOPC, 7240_tw, 2835_tw, 1300_tw, 600_tw);
    LblGOPC.setFont(forms::Font {"Arial", 16, true});
    LblGOPC.setVisible(false);
    designText(LblPtsTotalPC, 2160_tw, 2950_tw, 3900_tw, 330_tw);
    // Has to come after designText, which makes the back transparent; the bar lies across the row
    // of played cards, and they would show through it.
    LblPtsTotalPC.setBackStyle(forms::BackStyle::Opaque);
    LblPtsTotalPC.setVisible(false);
    designMark(ImgPtsTotalPC, 2160_tw, 2950_tw, 1980_tw, 330_tw);
    ImgPtsTotalPC.setStretch(false);
    designMark(ImgWinPC, 2160_tw, 2950_tw, 1980_tw, 330_tw);
    ImgWinPC.setStretch(false);
    designMark(ImgNewGame, 3650_tw, 3420_tw, 1500_tw, 600_tw);
    designButtonCaption(LblNewGame, 3710_tw, 3560_tw, "Once More");
    // Replaces the 1000 of designButtonCaption: the label then runs from 3710 to 5090, 60 twips
    // inside the 1500-wide button on both sides, which keeps the text centred on it.
    LblNewGame.setWidth(1380_tw);

    // The player's hand.
    designBackground(ImgBackPyrCards, 8580_tw, 4095_tw);
    designCard(ImgDeckPlayer, 200_tw, 40_tw);
    designCard(imgDeckBackPlayer, 240_tw, 0_tw);
    designRow(ImgPlyrCard, kDealtLefts, 2150_tw);
    designRow(ImgHandCardPlyr, kHandLefts, 2150_tw);
    designRow(ImgPlyrCardPlayed, kPlayedLefts, 0_tw);
    designCard(ImgCribPyr, 6640_tw, 0_tw);
    designText(LblGOPlyr, 7240_tw, 780_tw, 1300_tw, 600_tw);
    LblGOPlyr.setFont(forms::Font {"Arial", 16, true});
    LblGOPlyr.setVisible(false);
    designText(LblPtsTotalPyr, 2160_tw, 820_tw, 3900_tw, 330_tw);
    LblPtsTotalPyr.setBackStyle(forms::BackStyle::Opaque);
    LblPtsTotalPyr.setVisible(false);
    designMark(ImgPtsTotalPyr, 2160_tw, 820_tw, 1980_tw, 330_tw);
    ImgPtsTotalPyr.setStretch(false);
    designMark(ImgWinPlyr, 2160_tw, 820_tw, 1980_tw, 330_tw);
    ImgWinPlyr.setStretch(false);
    designMark(ImgDiscard, 3680_tw, 960_tw, 1200_tw, 390_tw);
    designButtonCaption(LblDiscard, 3780_tw, 990_tw, "Discard");
    // LblDiscard and LblBrasser overlap on the same ImgDiscard backing, both with a transparent
    // back, so showing one calls for hiding the other.
    designButtonCaption(LblBrasser, 3950_tw, 990_tw, "DEAL");
    designButtonCaption(LblPyrSayGo, 3950_tw, 1010_tw, "SAY GO");
    designText(LblDiscardNfo, 0_tw, 1000_tw, 8580_tw, 330_tw);
    LblDiscardNfo.setFont(forms::Font {"Arial", 10, true});
    LblDiscardNfo.setAlignment(forms::Alignment::Center);
    LblDiscardNfo.setVisible(false);

    // The part of the table picture that lies under the board frame.
    designBackground(ImageBoardBck, 11700_tw, 8700_tw);
    // Lines the picture up with the one on FrameBoxes: the board frame starts 609 - 20 = 589
    // pixels further right, and 589 * 15 = 8835 twips. Moving either frame sideways means changing
    // this number too.
    ImageBoardBck.setLeft(-8835_tw);
    // The peg board: the start places of the cut for the first deal with the computer first.
    designBackground(ImageBoard1, 2565_tw, 8400_tw);
    designBackground(ImageBoard29inv, 2565_tw, 8400_tw);
    ImageBoard29inv.setVisible(false);
    designText(Labe29Two, 0_tw, 3900_tw, 2565_tw, 140_tw);
    // With no caption, the bar has just its opaque back to draw; left transparent it would be
    // invisible.
    Labe29Two.setBackStyle(forms::BackStyle::Opaque);
    Labe29Two.setVisible(false);
    designText(Label29Nine, 0_tw, 8000_tw, 2565_tw, 3740_tw);
    Label29Nine.setBackStyle(forms::BackStyle::Opaque);
    Label29Nine.setVisible(false);
    // Nearly the whole column hangs below the frame: it starts at 7920 and the frame ends at 560 *
    // 15 = 8400, so 480 of its 8000 twips are inside. Raising its top brings more of it into view.
    designMark(ImgThermoPC, 0_tw, 7920_tw, 680_tw, 8000_tw);
    designMark(ImgThermoPlyr, 1880_tw, 7920_tw, 680_tw, 8000_tw);
    designMark(ImgBulbPC, 0_tw, 8000_tw, 680_tw, 400_tw);
    designMark(ImgBulbPlyr, 1880_tw, 8000_tw, 680_tw, 400_tw);
    designMark(ImgPeg1Com, 210_tw, 7460_tw, 150_tw, 150_tw);
    designMark(ImgPeg2Com, 210_tw, 7680_tw, 150_tw, 150_tw);
    designMark(ImgPeg1Player, 450_tw, 7460_tw, 150_tw, 150_tw);
    designMark(ImgPeg2Player, 450_tw, 7680_tw, 150_tw, 150_tw);
    designMark(ImgOnBoardPC, 760_tw, 2440_tw, 180_tw, 180_tw);
    ImgOnBoardPC.setVisible(true);
    designMark(ImgOnBoardPyr, 1640_tw, 2440_tw, 180_tw, 180_tw);
    ImgOnBoardPyr.setVisible(true);
    designText(LblOnBoardPC, 640_tw, 2640_tw, 500_tw, 240_tw, "PC");
    designText(LblOnBoardPyr, 1510_tw, 2640_tw, 500_tw, 240_tw, "PYR");
    designText(LblOnBoardPtsPC, 640_tw, 2880_tw, 500_tw, 240_tw, "0");
    designText(LblOnBoardPtsPyr, 1510_tw, 2880_tw, 500_tw, 240_tw, "0");
    for (forms::Label* label :
        {&LblOnBoardPC, &LblOnBoardPyr, &LblOnBoardPtsPC, &LblOnBoardPtsPyr}) {
        label->setFont(forms::Font {"Arial", 8, true});
        label->setAlignment(forms::Alignment::Center);
    }
    designText(LblWinner, 740_tw, 1020_tw, 1100_tw, 300_tw, "Winner");
    LblWinner.setFont(forms::Font {"Arial", 10, true});
    LblWinner.setAlignment(forms::Alignment::Center);
    LblWinner.setVisible(false);
    designMark(ImgGWP, 180_tw, 8000_tw, 180_tw, 180_tw);
    designMark(ImgGWC, 180_tw, 8180_tw, 180_tw, 180_tw);

    // The score details.
    designBackground(ImgHilitesBack, 2565_tw, 2520_tw);
    designMark(ImgPts311, 720_tw, 760_tw, 1125_tw, 1500_tw);
    designMark(ImgPts312, 1320_tw, 760_tw, 1125_tw, 1500_tw);
    designText(LblAnnounceName, 60_tw, 60_tw, 2445_tw, 240_tw, "New Game");
    designText(LblAnnouncePts, 60_tw, 330_tw, 2445_tw, 330_tw);
    LblAnnounceName.setFont(forms::Font {"Arial", 9, true});
    LblAnnouncePts.setFont(forms::Font {"Arial", 11, true});
    LblAnnounceName.setAlignment(forms::Alignment::Center);
    LblAnnouncePts.setAlignment(forms::Alignment::Center);
    // Both lists must name the same kinds in the same order, since the loop below pairs them by
    // index.
    const std::array<forms::Label*, 5> handBreakdown {
        &Lbl15s, &LblPairs, &LblRuns, &LblFlush, &LblJack};
    const std::array<forms::Label*, 5> cribBreakdown {
        &Lbl15sCrib, &LblPairsCrib, &LblRunsCrib, &LblFlushCrib, &LblJackCrib};
    for (std::size_t row = 0; row < handBreakdown.size(); ++row) {
        // Rows step by 250 and the labels are 240 high. Row 4 begins at 760 + 1000 = 1760 and ends
        // at 2000, just above the message line at 2040; a sixth row would run into that line.
        const forms::Twips top {760 + 250 * static_cast<int>(row)};
        designText(*handBreakdown[row], 60_tw, top, 1230_tw, 240_tw);
        designText(*cribBreakdown[row], 1300_tw, top, 1230_tw, 240_tw);
        handBreakdown[row]->setFont(forms::Font {"Arial", 7});
        cribBreakdown[row]->setFont(forms::Font {"Arial", 7});
    }
    designText(LblMarathonXmsg, 60_tw, 2040_tw, 2445_tw, 420_tw, "Points will be tabulated here");
    LblMarathonXmsg.setFont(forms::Font {"Arial", 7});
    LblMarathonXmsg.setWordWrap(true);
    LblMarathonXmsg.setAlignment(forms::Alignment::Center);

    designTimer(TimerLowCardDeals, std::chrono::milliseconds {2500});
    designTimer(TimerCutCardsHilite, std::chrono::milliseconds {250});
    designTimer(TimerDeal, std::chrono::milliseconds {2200});
    designTimer(TimerPCdiscard, std::chrono::milliseconds {1200});
    designTimer(TimerStartCardHilite, std::chrono::milliseconds {250});
    designTimer(TimerPCplay, std::chrono::milliseconds {1000});
}

// Returns the labels in a fixed order: index 0 is the name, 1 the points, 2 to 6 the hand's
// breakdown, 7 to 11 the crib's, 12 the message line. The pointers refer to members, so they must
// not outlive this object. When a label is added or removed, the 13 has to change here and in the
// header: a list that is too short still compiles and leaves null pointers at the end.
std::array<forms::Label*, 13> Form1Table::scoreDetailTexts()
{
    return {&LblAnnounceName,
        &LblAnnouncePts,
        &Lbl15s,
        &LblPairs,
        &LblRuns,
        &LblFlush,
        &LblJack,
        &Lbl15sCrib,
        &LblPairsCrib,
        &LblRunsCrib,
        &LblFlushCrib,
        &LblJackCrib,
        &LblMarathonXmsg};
}

} // namespace corvandel::windows
