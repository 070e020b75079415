// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TablePlaces.h"

#include "engine/TableContext.h"
#include "windows/Form1Table.h"

namespace corvandel::engine {
namespace {

using forms::Pixels;
using forms::Twips;

// Places the table's frames and card images from the sizes its controls have at the moment of the
// call, and keeps no state of its own. Frames are worked out in whole pixels from the play area,
// the board and the frame's own size; cards take fixed twip positions inside their frames. Sizes
// must therefore be set before a frame is placed, and outside the large layout the computer side's
// hand frame must be in place before the deck frame that lines up with it.
int px(forms::Length length)
{
    return length.pixels().value;
}

// Half of a whole number of pixels, to the nearest pixel.
Pixels half(int pixels)
{
    return Pixels::fromDouble(pixels / 2.0);
}

// Left of a frame of the given width, centred in the room left of the board.
Pixels leftOfBoard(const TableContext& context, forms::Length width)
{
    const windows::Form1Table& table = context.table;
    // With an area 1000 pixels wide, a board of 200 and a frame of 300, the left is (1000 - 500) /
    // 2 = 250. A frame wider than the free room gets a negative left.
    return half(px(table.PicturePobbin.width()) - (px(width) + px(table.FrameCribBoard.width())));
}

void placeRow(forms::ControlArray<forms::Image>& cards, std::span<const int> lefts, int top)
{
    // Slots count from 1 and the lefts from 0, so the array must start at 1 or higher and `lefts`
    // must hold an entry for its last slot.
    for (int slot = cards.firstIndex(); slot <= cards.lastIndex(); ++slot) {
        cards[slot].move(Twips {lefts[static_cast<std::size_t>(slot - 1)]}, Twips {top});
    }
}

} // namespace

void centreDeckFrameLeft(TableContext& context)
{
    windows::Form1Table& table = context.table;
    table.FrameDeck.setLeft(leftOfBoard(context, table.FrameDeck.width()));
}

void centreDeckFrame(TableContext& context)
{
    windows::Form1Table& table = context.table;
    centreDeckFrameLeft(context);
    if (context.services.layout.LargeLayout()) {
        table.FrameDeck.setTop(
            half(px(table.PicturePobbin.height()) - px(table.FrameDeck.height())));
    } else {
        // Top 60 and height 200 put the hand frame's bottom at 260; a deck frame 150 high then
        // gets top 110.
        table.FrameDeck.setTop(Pixels {px(table.FramePCCards.top())
            + px(table.FramePCCards.height()) - px(table.FrameDeck.height())});
    }
}

void layOutHandFrames(TableContext& context)
{
    windows::Form1Table& table = context.table;
    table.FramePCCards.setLeft(leftOfBoard(context, table.FramePCCards.width()));
    table.FramePlayerCards.setLeft(leftOfBoard(context, table.FramePlayerCards.width()));
    const int areaHeight = px(table.PicturePobbin.height());
    if (context.services.layout.LargeLayout()) {
        table.FramePCCards.setTop(Pixels {20});
        // Leaves 20 pixels below the player's frame, matching the gap above the computer side's.
        table.FramePlayerCards.setTop(
            Pixels {areaHeight - (px(table.FramePlayerCards.height()) + 20)});
    } else {
        const int h = half(areaHeight).value;
        // Each frame is centred in its own half, with 20 pixels set aside. For an area 600 high
        // and frames of 200, h is 300 and o is 40, giving tops of 60 and 340. Both tops use the
        // computer side's frame height.
        const int o = half(h - px(table.FramePCCards.height()) - 20).value;
        table.FramePCCards.setTop(Pixels {o + 20});
        table.FramePlayerCards.setTop(Pixels {o + h});
    }
    // The chips are not moved by their frames, so they follow only after the new tops are set.
    table.ImgColorPC.move(Pixels {4}, Pixels {px(table.FramePCCards.top()) + 129});
    table.ImgColorPlyr.move(Pixels {4}, Pixels {px(table.FramePlayerCards.top()) + 144});
}

void handFramesToPlayPositions(TableContext& context)
{
    windows::Form1Table& table = context.table;
    table.FramePCCards.setLeft(leftOfBoard(context, table.FramePCCards.width()));
    table.FramePlayerCards.setLeft(leftOfBoard(context, table.FramePlayerCards.width()));
    const int areaHeight = px(table.PicturePobbin.height());
    const int halfHeight = half(areaHeight).value;
    if (context.services.layout.LargeLayout()) {
        // Each frame is centred in its half, then shifted 20 pixels towards the middle: an area of
        // 800 with frames of 200 gives tops 120 and 480, where a new deal has 20 and 580.
        table.FramePCCards.setTop(
            Pixels {half(halfHeight - px(table.FramePCCards.height())).value + 20});
        table.FramePlayerCards.setTop(Pixels {
            halfHeight + half(halfHeight - px(table.FramePlayerCards.height())).value - 20});
    } else {
        // The same sums as for a new deal, so in this layout the tops do not change between the
        // two steps.
        const int a = half(halfHeight - px(table.FramePCCards.height()) - 20).value;
        table.FramePCCards.setTop(Pixels {a + 20});
        table.FramePlayerCards.setTop(Pixels {a + halfHeight});
    }
    table.ImgColorPC.move(Pixels {4}, Pixels {px(table.FramePCCards.top()) + 129});
    table.ImgColorPlyr.move(Pixels {4}, Pixels {px(table.FramePlayerCards.top()) + 144});
}

void placeCardsForDeal(TableContext& context)
{
    windows::Form1Table& table = context.table;
    placeRow(table.ImgPlyrCard, kDealtCardLefts, kPlayerCardsTop);
    placeRow(table.ImgHandCardPlyr, kKeptCardLefts, kPlayerCardsTop);
    placeRow(table.ImgPlyrCardPlayed, kPlayedRowLefts, 0);
    table.ImgCribPyr.move(Twips {6640}, Twips {0});
    placeRow(table.ImgCompCard, kDealtCardLefts, 0);
    // Backs share the lefts and top of the faces, so a face turns up exactly where its back lay.
    placeRow(table.ImgCompBack, kDealtCardLefts, 0);
    placeRow(table.ImgCompCardPlayed, kPlayedRowLefts, kComputerPlayedTop);
    table.ImgCribPC.move(Twips {6640}, Twips {kComputerPlayedTop});
}

void layOutPlayedRow(forms::ControlArray<forms::Image>& row, int cardsLaid)
{
    static constexpr std::array<std::array<int, 4>, 4> kLefts {{
        {3560, 0, 0, 0},
        {3000, 3840, 0, 0},
        {2160, 3000, 3840, 0},
        {2160, 3000, 3840, 4680},
    }};
    // Other counts leave the row where it stands, and keep the table index below within 0..3.
    if (cardsLaid < 1 || cardsLaid > 4) {
        return;
    }
    const auto& lefts = kLefts[static_cast<std::size_t>(cardsLaid - 1)];
    // Stops at the cards laid, so the table's filler zeros are never used. The first card moves
    // from 3560 to 3000 to 2160 as the row grows; the fourth card shifts none of the others.
    for (int slot = 1; slot <= cardsLaid; ++slot) {
        row[slot].setLeft(Twips {lefts[static_cast<std::size_t>(slot - 1)]});
    }
}

void moveCutHighlight(forms::Shape& highlight, int left, int top)
{
    // The spots' range and the box of the fan's cards for the highlight's top-left, in the frame.
    constexpr int kSpotLeft = 100;
    constexpr int kSpotRight = 1270;
    constexpr int kSpotTop = 120;
    constexpr int kSpotBottom = 1790;
    constexpr int kCardsLeft = 280;
    constexpr int kCardsRight = 1075;
    constexpr int kCardsTop = 750;
    constexpr int kCardsBottom = 1380;
    // Multiplies before dividing, since the integer ratio 795 / 1170 alone would be 0. A left of
    // 685 gives 280 + 585 * 795 / 1170 = 677. Nothing is clamped: a spot outside the range lands
    // outside the box.
    const int x =
        kCardsLeft + (left - kSpotLeft) * (kCardsRight - kCardsLeft) / (kSpotRight - kSpotLeft);
    const int y =
        kCardsTop + (top - kSpotTop) * (kCardsBottom - kCardsTop) / (kSpotBottom - kSpotTop);
    highlight.move(forms::Twips {x}, forms::Twips {y});
}

} // namespace corvandel::engine
