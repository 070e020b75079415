// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PegHoleTable.h"

#include "engine/PegBoardSpots.h"

#include <algorithm>
#include <array>

namespace corvandel::engine {
namespace {

// One known point of a marker's path: at this hole the marker's top has this value. Each table
// must list its holes in rising order and end at hole 121.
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

// Finds the first anchor at or beyond the hole and takes the proportional value between it and the
// one before. For hole 50 on the first bar, 3800 minus 1474 is 2326, which rounds to 2330.
template <std::size_t N> constexpr int interpolate(const std::array<Anchor, N>& anchors, int hole)
{
    for (std::size_t i = 1; i < N; ++i) {
        const Anchor low = anchors[i - 1];
        const Anchor high = anchors[i];
        if (hole <= high.hole) {
            const int span = high.hole - low.hole;
            // Multiplying before dividing matters, as integer division of the small fraction first
            // would give 0 between anchors.
            const int exact = low.value + (high.value - low.value) * (hole - low.hole) / span;
            // Whole tens, as the pictures are drawn.
            return (exact + (exact >= 0 ? 5 : -5)) / 10 * 10;
        }
    }
    return anchors[N - 1].value;
}

} // namespace

PegHoleRow PegHoleTable(Track track, int hole, int boardStyle)
{
    // The clamp must precede the peg lookup, which uses the hole to index its arrays: hole 0 would
    // read entry -1.
    hole = std::clamp(hole, kFirstHole, kFinishHole);
    const PegSpot spot = pegBoardSpot(track == Track::TrackOne, hole, boardStyle);
    PegHoleRow row;
    row.pegLeft = spot.left;
    row.pegTop = spot.top;
    row.thermometerTop = interpolate(kThermometerAnchors, hole);
    if (track == Track::TrackOne) {
        row.barTop = interpolate(kBarOneAnchors, hole);
        const int barBottom = hole >= 117 ? 3960 : 3950;
        // At hole 1 the top is 3800 and the height 150; at hole 121 they are 120 and 3840.
        row.barHeight = barBottom - row.barTop;
    } else {
        row.barTop = interpolate(kBarTwoAnchors, hole);
    }
    return row;
}

} // namespace corvandel::engine
