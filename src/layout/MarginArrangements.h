// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrangements that put the decorations in the margins around the play area: One (a row of
// seven above and below), Three (a column of seven on each side) and Ten (rows and columns that
// hug the play area, as many as fit, at a size the narrower margin allows). Pure functions of the
// backdrop's size, the margins, the decoration size and the draws given.

#include "layout/DecorationArrangements.h"

namespace corvandel::layout {

// The top and side margins the decorations may use: the play area's Top and Left less 4 pixels,
// so that Ten leaves a 4-pixel gap against the play area; never below 0.
struct DecorationMargins
{
    forms::Pixels top;
    forms::Pixels side;
    bool operator==(const DecorationMargins&) const = default;
};

[[nodiscard]] DecorationMargins decorationMargins(
    forms::Pixels playAreaLeft, forms::Pixels playAreaTop);

// One and Three place slots 1..14 and park 15..24 when their decorations fit the margin; when they
// do not, no slot moves.
[[nodiscard]] SlotPlaces arrangeOne(const DecorationArea& area, DecorationMargins margins);
[[nodiscard]] SlotPlaces arrangeThree(const DecorationArea& area, DecorationMargins margins);

// What Ten finds before it draws: the size the margins allow, which sides it may use, and the
// most decorations a row and a column can take (0 when not even three fit).
struct TenFit
{
    // `TenFits`: at least one margin is 30 pixels or more.
    bool TenFits = false;
    // `NotAboveBelow` and `NotLeftRight`: no rows, no columns.
    bool NotAboveBelow = false;
    bool NotLeftRight = false;
    // The decoration size for Ten: the cycle's, lowered to the largest of 30, 40, 50 and 60 that
    // both margins hold.
    forms::Pixels size;
    int mostAcross = 0;
    int mostDown = 0;
};

[[nodiscard]] TenFit tenFit(const DecorationArea& area, DecorationMargins margins);

struct TenResult
{
    SlotPlaces places;
    forms::Pixels size;
    bool TenFits = false;
    bool NotAboveBelow = false;
    bool NotLeftRight = false;
};

// Ten with its counts drawn: `across` from 3 to `mostAcross` and `down` from 3 to `mostDown`
// (0 where the most is 0). Down is capped so that rows and columns use at most 24 slots.
[[nodiscard]] TenResult arrangeTen(
    const DecorationArea& area, DecorationMargins margins, int across, int down);

} // namespace corvandel::layout
