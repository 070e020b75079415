// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a score's markers stand on the board: peg, thermometer and progress bar, per track and
// hole.

namespace corvandel::engine {

enum class Track
{
    TrackOne, // the side that won the cut for the first deal, for the whole game
    TrackTwo,
};

// All values in twips inside the board frame.
struct PegHoleRow
{
    int pegLeft = 0;
    int pegTop = 0;
    int thermometerTop = 0;
    int barTop = 0;
    int barHeight = 0; // set on TrackOne only; the TrackTwo bar keeps its laid-out height
    bool operator==(const PegHoleRow&) const = default;
};

inline constexpr int kFirstHole = 1;
inline constexpr int kFinishHole = 121;

// The row of a hole 1..121 (clamped into that range) on a board style 1..12; styles 5 and 6 set
// the second track's straights a little apart.
PegHoleRow PegHoleTable(Track track, int hole, int boardStyle);

} // namespace corvandel::engine
