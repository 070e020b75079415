// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/MarginArrangements.h"

#include <algorithm>
#include <array>

namespace corvandel::layout {

namespace {

using forms::Pixels;

// Turns the backdrop's size, its margins and a decoration size into slot positions in whole
// pixels. decorationMargins comes first, and its result feeds arrangeOne, arrangeThree and tenFit.
// For Ten, the counts given to arrangeTen are drawn within the limits tenFit found, and arrangeTen
// runs tenFit again to get the size and the usable sides.
constexpr int kGapToPlayArea = 4;
// Matches the smallest size tenFit tries, so a margin below it holds no decoration.
constexpr int kLeastTenSize = 30;

int nearestHalf(int value)
{
    // Dividing by 2.0 hands makeWhole the fraction of an odd value, which integer division would
    // drop.
    return forms::makeWhole(value / 2.0);
}

void parkSlotRange(SlotPlaces& places, const DecorationArea& area, int first, int last)
{
    for (int slot = first; slot <= last; ++slot) {
        places.place(slot, area.park);
    }
}

// The largest count of 3..7 whose decorations a span holds side by side, 0 when not even 3.
int mostThatFit(int span, int size)
{
    // Counts down, so the first hit is the largest: a span of 250 at size 60 fails at 5 (300) and
    // gives 4 (240).
    for (int count = 7; count >= 3; --count) {
        if (span >= count * size) {
            return count;
        }
    }
    return 0;
}

// The most the columns may take beside the rows drawn, so that at most 24 slots are used.
int cappedDown(int across, int down)
{
    // Rows and columns use 2 * across + 2 * down slots. With 7 across, 7 down would need 28; 5
    // down makes 14 + 10 = 24.
    if (across == 7 && (down == 6 || down == 7)) {
        return 5;
    }
    // 6 and 7 would need 26, while 6 and 6 make 24. With 5 across, 7 down already comes to 24 and
    // needs no cap.
    if (across == 6 && down == 7) {
        return 6;
    }
    return down;
}

} // namespace

DecorationMargins decorationMargins(Pixels playAreaLeft, Pixels playAreaTop)
{
    return {Pixels {std::max(0, playAreaTop.value - kGapToPlayArea)},
        Pixels {std::max(0, playAreaLeft.value - kGapToPlayArea)}};
}

SlotPlaces arrangeOne(const DecorationArea& area, DecorationMargins margins)
{
    const int s = area.size.value;
    const int half = nearestHalf(s);
    const int marginTop = margins.top.value;
    const int middle = nearestHalf(marginTop);
    SlotPlaces places;
    // Half the size may pass half the margin by up to 4 pixels: size 60 goes into a margin of 52
    // (30 against 26) but not into one of 50 (30 against 25). The empty result then leaves the
    // slots where they are.
    if (half >= middle + 5) {
        return places;
    }
    // Seven decorations have eight gaps, counting both ends. A width of 1280 at size 40 gives gaps
    // of 125 and a step of 165.
    const int gx = forms::makeWhole((area.width.value - 7 * s) / 8.0);
    const int sx = gx + s;
    // Centres the row in the margin, held at 0 so that it does not start above the backdrop. A
    // margin of 80 at size 40 gives 20, and the bottom row then starts 60 above the lower edge.
    const int topRow = middle >= half ? middle - half : 0;
    const int bottomRow = (area.height.value - marginTop) + (middle - half);
    for (int k = 0; k <= 6; ++k) {
        places.place(1 + k, SlotPlace {Pixels {gx + k * sx}, Pixels {topRow}});
        places.place(8 + k, SlotPlace {Pixels {gx + k * sx}, Pixels {bottomRow}});
    }
    parkSlotRange(places, area, 15, 24);
    return places;
}

// Applies arrangeOne's fit test to the side margin.
SlotPlaces arrangeThree(const DecorationArea& area, DecorationMargins margins)
{
    const int s = area.size.value;
    const int half = nearestHalf(s);
    const int middle = nearestHalf(margins.side.value);
    SlotPlaces places;
    if (half >= middle + 5) {
        return places;
    }
    // The seven centres stand at eighths of the height: 768 gives a step of 96, so at size 60 the
    // tops run from 66 to 642.
    const int dy = forms::makeWhole(area.height.value / 8.0);
    const int leftColumn = middle >= half ? middle - half : 0;
    const int rightColumn = area.width.value - s;
    for (int j = 1; j <= 7; ++j) {
        places.place(j, SlotPlace {Pixels {leftColumn}, Pixels {j * dy - half}});
        places.place(7 + j, SlotPlace {Pixels {rightColumn}, Pixels {j * dy - half}});
    }
    parkSlotRange(places, area, 15, 24);
    return places;
}

TenFit tenFit(const DecorationArea& area, DecorationMargins margins)
{
    const int marginTop = margins.top.value;
    const int marginSide = margins.side.value;
    TenFit fit;
    fit.NotAboveBelow = marginTop < kLeastTenSize;
    fit.NotLeftRight = marginSide < kLeastTenSize;
    fit.TenFits = !(fit.NotAboveBelow && fit.NotLeftRight);
    int fitting = 0;
    // The sizes rise, so the last one that both margins hold stays; 0 means that not even 30 fits
    // both.
    for (const int size : {30, 40, 50, 60}) {
        if (marginTop >= size && marginSide >= size) {
            fitting = size;
        }
    }
    // Lowers the size but does not raise it: margins of 55 and 80 allow 50, which turns 60 into 50
    // and leaves 40 as it is.
    fit.size = fitting > 0 && fitting < area.size.value ? Pixels {fitting} : area.size;
    if (fit.TenFits) {
        const int s = fit.size.value;
        fit.mostAcross = mostThatFit(area.width.value - 2 * marginSide, s);
        fit.mostDown = mostThatFit(area.height.value - 2 * marginTop, s);
    }
    return fit;
}

TenResult arrangeTen(const DecorationArea& area, DecorationMargins margins, int across, int down)
{
    const TenFit fit = tenFit(area, margins);
    TenResult result;
    result.size = fit.size;
    result.TenFits = fit.TenFits;
    result.NotAboveBelow = fit.NotAboveBelow;
    result.NotLeftRight = fit.NotLeftRight;
    const bool bothMarginsHoldTheLeast =
        margins.top.value >= kLeastTenSize && margins.side.value >= kLeastTenSize;
    // Comes before the placements below, which then name again the slots in use.
    if (!bothMarginsHoldTheLeast) {
        parkSlotRange(result.places, area, 1, kDecorationSlots);
    }
    if (!fit.TenFits) {
        return result;
    }
    down = cappedDown(across, down);
    // Dropping the rows below 3 also keeps the divisor across - 1 from reaching 0; the test on
    // down does the same for the columns.
    if (across < 3) {
        result.NotAboveBelow = true;
    }
    if (down < 3) {
        result.NotLeftRight = true;
    }
    const int s = fit.size.value;
    const int marginTop = margins.top.value;
    const int marginSide = margins.side.value;
    const int spanAcross = area.width.value - 2 * marginSide;
    const int spanDown = area.height.value - 2 * marginTop;
    // Slots are numbered top row, bottom row, left column, right column. With 5 across and 4 down
    // the columns start at slot 11; without rows they start at 1.
    int next = 1;
    if (!result.NotAboveBelow) {
        // The first and last decorations end flush with the span. Width 1024, side margin 108 and
        // 5 of size 60 give gaps of 127 and a step of 187, so the last runs from 856 to 916.
        const int sx = forms::makeWhole((spanAcross - across * s) / double(across - 1)) + s;
        for (int i = 0; i < across; ++i) {
            const Pixels left {marginSide + i * sx};
            result.places.place(next + i, SlotPlace {left, Pixels {marginTop - s}});
            result.places.place(
                next + across + i, SlotPlace {left, Pixels {area.height.value - marginTop}});
        }
        next += 2 * across;
    }
    if (!result.NotLeftRight) {
        const int sy = forms::makeWhole((spanDown - down * s) / double(down - 1)) + s;
        for (int i = 0; i < down; ++i) {
            const Pixels top {marginTop + i * sy};
            result.places.place(next + i, SlotPlace {Pixels {marginSide - s}, top});
            result.places.place(
                next + down + i, SlotPlace {Pixels {area.width.value - marginSide}, top});
        }
    }
    return result;
}

} // namespace corvandel::layout
