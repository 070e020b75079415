// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardGeometry.h"

#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

namespace corvandel::assets {
namespace {

// The tops of the 35 holes of a straight, from the bottom up: groups of five 160 twips apart.
constexpr std::array<double, 35> kStraightTops {7040,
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

// The turn over the top (holes 36..45) and at the bottom (81..85), per track.
constexpr std::array<QPointF, 10> kTopTurnOne {{{210, 940},
    {320, 620},
    {520, 380},
    {780, 220},
    {1060, 140},
    {1340, 140},
    {1620, 220},
    {1880, 380},
    {2080, 620},
    {2190, 940}}};
constexpr std::array<QPointF, 10> kTopTurnTwo {{{480, 960},
    {570, 760},
    {720, 620},
    {900, 490},
    {1090, 420},
    {1310, 420},
    {1500, 490},
    {1680, 620},
    {1830, 760},
    {1920, 960}}};
constexpr std::array<QPointF, 5> kBottomTurnOne {
    {{2160, 7280}, {1940, 7540}, {1640, 7650}, {1340, 7540}, {1120, 7280}}};
constexpr std::array<QPointF, 5> kBottomTurnTwo {
    {{1940, 7240}, {1800, 7370}, {1640, 7440}, {1480, 7370}, {1340, 7240}}};

QPointF toPixels(QPointF twips)
{
    return (twips + QPointF(kPegSizeTwips / 2, kPegSizeTwips / 2)) / kTwipsPerPixel;
}

// Straight lines between known (hole, value) rows.
double interpolate(std::span<const std::pair<int, double>> rows, int hole)
{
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
    const bool one = track == Track::One;
    const bool shifted = !one && (boardStyle == 5 || boardStyle == 6);
    if (hole >= 1 && hole <= 35) {
        return {one ? 210.0 : (shifted ? 460.0 : 450.0), kStraightTops[hole - 1]};
    }
    if (hole >= 36 && hole <= 45) {
        return one ? kTopTurnOne[hole - 36] : kTopTurnTwo[hole - 36];
    }
    if (hole >= 46 && hole <= 80) {
        return {one ? 2200.0 : (shifted ? 1950.0 : 1960.0), kStraightTops[81 - hole - 1]};
    }
    if (hole >= 81 && hole <= 85) {
        return one ? kBottomTurnOne[hole - 81] : kBottomTurnTwo[hole - 81];
    }
    if (hole >= 86 && hole <= 120) {
        return {one ? 1080.0 : 1330.0, kStraightTops[hole - 85 - 1]};
    }
    if (hole == 121) {
        return {1200, 820};
    }
    throw std::out_of_range("no hole " + std::to_string(hole));
}

} // namespace

QPointF holeCentre(Track track, int hole, int boardStyle)
{
    return toPixels(pegPlaceTwips(track, hole, boardStyle));
}

QPointF startHoleCentre(Track track, int peg)
{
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
