// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/GameWindowLayout.h"

#include "layout/ScreenRules.h"
#include "windows/Form1.h"

namespace corvandel::layout {

namespace {

using namespace forms::literals;
using forms::Length;
using forms::Pixels;

// Half of a length, to the nearest whole pixel.
Pixels half(Length length)
{
    // Halves and converts in one floating-point division, so the value is rounded once.
    return Pixels::fromDouble(length.twips().value / (2.0 * forms::kTwipsPerPixel));
}

} // namespace

GameWindowLayout::GameWindowLayout(const LayoutState& state, windows::Form1& form1)
    : m_state(state)
    , m_form1(form1)
{ }

// Runs before placePlayArea and layOut, which both read the width and height set here back from
// the control.
void GameWindowLayout::sizePlayArea()
{
    const forms::Size size = playAreaSize(m_state.LargeLayout);
    m_form1.table.PicturePobbin.setWidth(size.width);
    m_form1.table.PicturePobbin.setHeight(size.height);
}

// Centres by the main window's size as it stands, so the window must have its new size first; PLAY
// moves the form before it calls this.
void GameWindowLayout::placePlayArea()
{
    forms::PictureBox& playArea = m_form1.table.PicturePobbin;
    playArea.move(centredOffset(m_form1.width(), playArea.width()),
        centredOffset(m_form1.height(), playArea.height()));
}

// The order of the moves counts. LblinfoPts, the options panel and the highlights take their left
// from the board's new place, and the deck, ImgColorPC and ImgColorPlyr take theirs or their top
// from the hand frames.
void GameWindowLayout::layOut(LayoutOccasion occasion)
{
    windows::Form1Table& table = m_form1.table;
    windows::Form1Layout& bars = m_form1.layout;
    windows::Form1Options& options = m_form1.options;
    const bool byPlay = occasion == LayoutOccasion::Play;
    const Length width = table.PicturePobbin.width();
    const Length height = table.PicturePobbin.height();

    bars.ImgTop2.setWidth(width);
    bars.ImgCloseWndw2.setLeft(width - 16_px);
    bars.ImgCloseWndwMin.setLeft(width - 40_px);
    table.LblPeriodTtl2.setWidth(width - 136_px);
    bars.ImgBottom2.move(bars.ImgBottom2.left(), height - 20_px);
    bars.ImgBottom2.setWidth(width);
    bars.ImgBoltLeft.setTop(height - 19_px);
    bars.ImgBoltRight.move(width - 19_px, height - 19_px);
    table.Lblinfo2.setTop(height - 16_px);
    table.Lblinfo2.setWidth(width - 56_px);
    table.Lbl2PyrLimit.move(18_px, height - 17_px);
    if (byPlay) {
        bars.ImgLeft2.move(0_px, 20_px);
        bars.ImgRight2.setTop(20_px);
    }
    bars.ImgLeft2.setHeight(height - 40_px);
    bars.ImgRight2.setLeft(width - 20_px);
    bars.ImgRight2.setHeight(height - 40_px);
    table.FrameBoxes.move(20_px, 20_px, width - 40_px, height - 40_px);
    table.ImgBckPic.move(0_tw, 0_tw);
    // At 15 twips to the pixel these are 1004 x 748 and 780 x 580, the play area less 20 pixels
    // each way. PLAY leaves the size alone.
    if (!byPlay) {
        table.ImgBckPic.setWidth(m_state.LargeLayout ? 15060_tw : 11700_tw);
        table.ImgBckPic.setHeight(m_state.LargeLayout ? 11220_tw : 8700_tw);
    }

    forms::Frame& board = table.FrameCribBoard;
    board.move(width - board.width() - 20_px, 20_px);
    bars.LblinfoPts.move(board.left() + 31_px, height - 17_px);

    forms::Frame& panel = options.FrameCribOptions;
    // The panel's right edge meets the board's left edge.
    panel.move(board.left() - panel.width(),
        m_state.LargeLayout ? Length(half(height - panel.height())) : Length(20_px));

    forms::Frame& highlights = table.FrameGameHilites;
    if (byPlay) {
        highlights.setWidth(171_px);
        highlights.setHeight(168_px);
        table.ImgHilitesBack.move(0_tw, 0_tw, 2565_tw, 2520_tw);
    }
    // The board's top is 20, so its height plus 20 is its lower edge. In the small layout 412 plus
    // the 168 set by PLAY ends at 580, where the bottom bar starts.
    highlights.move(board.left(), m_state.LargeLayout ? board.height() + 20_px : Length(412_px));

    // Centres the 572-pixel hand frames in the width that the board leaves free.
    const Length handsLeft = half(width - 572_px - board.width());
    table.FramePCCards.move(handsLeft, 20_px, 572_px, 273_px);
    // In a play area 600 high, FramePCCards runs from 20 to 293 and this frame from 307 to 580.
    table.FramePlayerCards.move(handsLeft, height - 273_px - 20_px, 572_px, 273_px);
    table.ImgBackPCcards.move(0_tw, 0_tw, 8580_tw, 4095_tw);
    table.ImgBackPyrCards.move(0_tw, 0_tw, 8580_tw, 4095_tw);

    forms::Frame& deck = table.FrameDeck;
    if (byPlay) {
        deck.setWidth(508_px);
        table.ImgBackDeck.move(0_tw, 0_tw, 7620_tw, 2160_tw);
        table.ImgCutCards.move(100_tw, 120_tw);
        table.ImgDeckCribP.move(100_tw, 100_tw);
        table.imgDeckBackCrib.move(100_tw, 100_tw);
        options.ImgOptionsBack.move(0_tw, 0_tw, 2745_tw, 8400_tw);
    }
    const Length deckTop = half(height) - half(deck.height());
    // After PLAY the deck lines up with the hand frames. After a screen change it is centred by
    // its own width, which puts a 508-pixel deck 32 pixels further right.
    deck.move(byPlay ? table.FramePlayerCards.left() : half(width - deck.width() - board.width()),
        deckTop);

    table.ImgColorPC.move(4_px, table.FramePCCards.top() + 129_px);
    table.ImgColorPlyr.move(4_px, table.FramePlayerCards.top() + 144_px);
}

} // namespace corvandel::layout
