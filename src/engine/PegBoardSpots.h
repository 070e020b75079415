// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a peg stands in each hole of the peg boards (styles 1..6): the one set of facts that the
// table places its pegs by and that the board pictures drill their holes at.

#include <array>

namespace corvandel::engine {

// The top-left corner of a peg, in twips inside the board frame.
struct PegSpot
{
    int left;
    int top;
};

namespace pegboard {

// Tops of the 35 holes of a straight, bottom first: groups of five 160 apart.
inline constexpr std::array<int, 35> kStraightTops {7040,
    6880,
    6720,
    6560,
    6400,
    6180,
    6020,
    5860,
    5700,
    5540,
    5320,
    5160,
    5000,
    4840,
    4680,
    4480,
    4320,
    4160,
    4000,
    3840,
    3640,
    3480,
    3320,
    3160,
    3000,
    2780,
    2620,
    2460,
    2300,
    2140,
    1920,
    1760,
    1600,
    1440,
    1280};

// Holes 36..45, the turn over the top.
inline constexpr std::array<PegSpot, 10> kTopTurnOne {{{210, 940},
    {320, 620},
    {520, 380},
    {780, 220},
    {1060, 140},
    {1340, 140},
    {1620, 220},
    {1880, 380},
    {2080, 620},
    {2190, 940}}};
inline constexpr std::array<PegSpot, 10> kTopTurnTwo {{{480, 960},
    {570, 760},
    {720, 620},
    {900, 490},
    {1090, 420},
    {1310, 420},
    {1500, 490},
    {1680, 620},
    {1830, 760},
    {1920, 960}}};

// Holes 81..85, the turn at the bottom.
inline constexpr std::array<PegSpot, 5> kBottomTurnOne {
    {{2160, 7280}, {1940, 7540}, {1640, 7650}, {1340, 7540}, {1120, 7280}}};
inline constexpr std::array<PegSpot, 5> kBottomTurnTwo {
    {{1940, 7240}, {1800, 7370}, {1640, 7440}, {1480, 7370}, {1340, 7240}}};

} // namespace pegboard

// The peg's place in hole 1..121 of the first track (`trackOne`) or the second, on peg board
// `boardStyle`; boards 5 and 6 set the second track's straights a little further apart.
constexpr PegSpot pegBoardSpot(bool trackOne, int hole, int boardStyle)
{
    using namespace pegboard;
    const bool apart = boardStyle == 5 || boardStyle == 6;
    if (hole <= 35) {
        return {trackOne ? 210 : (apart ? 460 : 450), kStraightTops[hole - 1]};
    }
    if (hole <= 45) {
        return (trackOne ? kTopTurnOne : kTopTurnTwo)[hole - 36];
    }
    if (hole <= 80) {
        return {trackOne ? 2200 : (apart ? 1950 : 1960), kStraightTops[81 - hole - 1]};
    }
    if (hole <= 85) {
        return (trackOne ? kBottomTurnOne : kBottomTurnTwo)[hole - 81];
    }
    if (hole <= 120) {
        return {trackOne ? 1080 : 1330, kStraightTops[hole - 85 - 1]};
    }
    return {1200, 820};
}

} // namespace corvandel::engine
