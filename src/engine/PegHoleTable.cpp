// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PegHoleTable.h"

#include <algorithm>
#include <array>

namespace corvandel::engine {
namespace {

// Tops of the 35 holes of a straight, bottom first: groups of five 160 apart.
constexpr std::array<int, 35> kStraightTops {7040,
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

struct Spot
{
    int left;
    int top;
};

// Holes 36..45, the turn over the top.
constexpr std::array<Spot, 10> kTopTurnOne {{{210, 940},
    {320, 620},
    {520, 380},
    {780, 220},
    {1060, 140},
    {1340, 140},
    {1620, 220},
    {1880, 380},
    {2080, 620},
    {2190, 940}}};
constexpr std::array<Spot, 10> kTopTurnTwo {{{480, 960},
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
constexpr std::array<Spot, 5> kBottomTurnOne {
    {{2160, 7280}, {1940, 7540}, {1640, 7650}, {1340, 7540}, {1120, 7280}}};
constexpr std::array<Spot, 5> kBottomTurnTwo {
    {{1940, 7240}, {1800, 7370}, {1640, 7440}, {1480, 7370}, {1340, 7240}}};

struct Anchor
{
    int hole;
    int value;
};

// Known thermometer tops; the holes between them are spread evenly.
constexpr std::array<Anchor, 9> kThermometerAnchors {{{1, 7920},
    {2, 7860},
    {10, 7320},
    {30, 6000},
    {60, 4020},
    {61, 3950},
    {90, 2040},
    {120, 60},
    {121, 0}}};
constexpr std::array<Anchor, 3> kBarOneAnchors {{{1, 3800}, {120, 220}, {121, 120}}};
constexpr std::array<Anchor, 4> kBarTwoAnchors {{{1, 7720}, {4, 7600}, {120, 4100}, {121, 4000}}};

template <std::size_t N> constexpr int interpolate(const std::array<Anchor, N>& anchors, int hole)
{
    for (std::size_t i = 1; i < N; ++i) {
        const Anchor low = anchors[i - 1];
        const Anchor high = anchors[i];
        if (hole <= high.hole) {
            const int span = high.hole - low.hole;
            const int exact = low.value + (high.value - low.value) * (hole - low.hole) / span;
            // Whole tens, as the pictures are drawn.
            return (exact + (exact >= 0 ? 5 : -5)) / 10 * 10;
        }
    }
    return anchors[N - 1].value;
}

Spot pegSpot(Track track, int hole, int boardStyle)
{
    const bool one = track == Track::TrackOne;
    const bool apart = boardStyle == 5 || boardStyle == 6;
    if (hole <= 35) {
        return {one ? 210 : (apart ? 460 : 450), kStraightTops[hole - 1]};
    }
    if (hole <= 45) {
        return (one ? kTopTurnOne : kTopTurnTwo)[hole - 36];
    }
    if (hole <= 80) {
        return {one ? 2200 : (apart ? 1950 : 1960), kStraightTops[81 - hole - 1]};
    }
    if (hole <= 85) {
        return (one ? kBottomTurnOne : kBottomTurnTwo)[hole - 81];
    }
    if (hole <= 120) {
        return {one ? 1080 : 1330, kStraightTops[hole - 85 - 1]};
    }
    return {1200, 820};
}

} // namespace

PegHoleRow PegHoleTable(Track track, int hole, int boardStyle)
{
    hole = std::clamp(hole, kFirstHole, kFinishHole);
    const Spot spot = pegSpot(track, hole, boardStyle);
    PegHoleRow row;
    row.pegLeft = spot.left;
    row.pegTop = spot.top;
    row.thermometerTop = interpolate(kThermometerAnchors, hole);
    if (track == Track::TrackOne) {
        row.barTop = interpolate(kBarOneAnchors, hole);
        const int barBottom = hole >= 117 ? 3960 : 3950;
        row.barHeight = barBottom - row.barTop;
    } else {
        row.barTop = interpolate(kBarTwoAnchors, hole);
    }
    return row;
}

} // namespace corvandel::engine
