// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardGeometry.h"

#include "engine/PegBoardSpots.h"

#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

namespace corvandel::assets {
namespace {

// Turns places on the board frame from twips into picture pixels. Hole and start-hole places are a
// peg's top-left corner, so both go through toPixels, which moves to the peg's centre before
// dividing by 15: a corner at (210, 7460) gives about (20, 503.3). Thermometer and bar tops are
// edges, so they are interpolated from tables and divided without that shift.
QPointF toPixels(QPointF twips)
{
    return (twips + QPointF(kPegSizeTwips / 2, kPegSizeTwips / 2)) / kTwipsPerPixel;
}

// Straight lines between known (hole, value) rows.
double interpolate(std::span<const std::pair<int, double>> rows, int hole)
{
    // Rows must run in rising hole order with no hole twice, since h1 - h0 divides. A hole below
    // the first row extends the first line; one past the last row takes the last value.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (hole <= rows[i].first) {
            const auto [h0, v0] = rows[i - 1];
            const auto [h1, v1] = rows[i];
            return v0 + (v1 - v0) * (hole - h0) / static_cast<double>(h1 - h0);
        }
    }
    return rows.back().second;
}

// The top-left corner, in twips, of a peg standing in hole 1..121 of a track on board style 1..6.
QPointF pegPlaceTwips(Track track, int hole, int boardStyle)
{
    if (hole < 1 || hole > 121) {
        throw std::out_of_range("no hole " + std::to_string(hole));
    }
    const engine::PegSpot spot = engine::pegBoardSpot(track == Track::One, hole, boardStyle);
    return {static_cast<double>(spot.left), static_cast<double>(spot.top)};
}

} // namespace

QPointF holeCentre(Track track, int hole, int boardStyle)
{
    return toPixels(pegPlaceTwips(track, hole, boardStyle));
}

QPointF startHoleCentre(Track track, int peg)
{
    // A peg number other than 1 gets the second hole.
    return toPixels({track == Track::One ? 210.0 : 450.0, peg == 1 ? 7460.0 : 7680.0});
}

double thermometerTop(int hole)
{
    static constexpr std::array<std::pair<int, double>, 9> kRows {{{1, 7920},
        {2, 7860},
        {10, 7320},
        {30, 6000},
        {60, 4020},
        {61, 3950},
        {90, 2040},
        {120, 60},
        {121, 0}}};
    // Hole 84 falls between the rows for 61 and 90: 3950 - 1910 * 23 / 29 is about 2435 twips, or
    // 162.3 pixels.
    return interpolate(kRows, hole) / kTwipsPerPixel;
}

double barTop(Track track, int hole)
{
    static constexpr std::array<std::pair<int, double>, 3> kOne {
        {{1, 3800}, {120, 220}, {121, 120}}};
    static constexpr std::array<std::pair<int, double>, 4> kTwo {
        {{1, 7720}, {3, 7640}, {120, 4100}, {121, 4000}}};
    return (track == Track::One ? interpolate(kOne, hole) : interpolate(kTwo, hole))
        / kTwipsPerPixel;
}

} // namespace corvandel::assets
