// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the score markers stand on the 171 x 560 board frame, so the board pictures put their
// holes, scales and windows right under them. Places are given in twips (15 to the pixel) as the
// game places its markers; a peg picture is 180 x 180 twips and its hole lies under its centre.

#include <QPointF>

namespace corvandel::assets {

enum class Track
{
    One, // the side that won the cut for the first deal
    Two,
};

constexpr double kTwipsPerPixel = 15.0;
constexpr double kPegSizeTwips = 180.0;

// The hole's centre in pixels of the board picture.
[[nodiscard]] QPointF holeCentre(Track track, int hole, int boardStyle);

// The two start holes of a track (peg 1, then peg 2), in pixels.
[[nodiscard]] QPointF startHoleCentre(Track track, int peg);

// The top of a thermometer column at hole 1..121, in pixels (the column rises as the hole grows).
[[nodiscard]] double thermometerTop(int hole);

// The top of a track's bar at hole 1..121 on the bar boards, in pixels.
[[nodiscard]] double barTop(Track track, int hole);

// The fixed bottom edge of track one's bar, in pixels.
constexpr double kTrackOneBarBottom = 3950.0 / kTwipsPerPixel;

} // namespace corvandel::assets
