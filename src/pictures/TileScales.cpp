// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/TileScales.h"

#include <array>
#include <span>
#include <stdexcept>

namespace corvandel::pictures {

namespace {

// 0 keeps the tile's size.
constexpr std::array<double, 5> kNewThatch {0, 0.875, 0.75, 0.625, 0.5};
constexpr std::array<double, 3> kPlaid {0, 0.8, 0.6};
constexpr std::array<double, 3> kFourSuits {0, 0.85, 0.75};
constexpr std::array<double, 6> kStarNeon {0, 0.8, 0.67, 0.57, 0.5, 0.4};
constexpr std::array<double, 6> kThatch {0, 0, 0.7, 0.5, 0.5, 0.7};

std::span<const double> factors(TileScaleDraw draw)
{
    switch (draw) {
    case TileScaleDraw::NewThatch:
        return kNewThatch;
    case TileScaleDraw::Plaid:
        return kPlaid;
    case TileScaleDraw::FourSuits:
        return kFourSuits;
    case TileScaleDraw::StarNeon:
        return kStarNeon;
    case TileScaleDraw::Thatch:
        return kThatch;
    }
    return {};
}

} // namespace

int tileScaleFaces(TileScaleDraw draw)
{
    return static_cast<int>(factors(draw).size());
}

std::optional<double> tileScaleFactor(TileScaleDraw draw, int value)
{
    const std::span<const double> table = factors(draw);
    if (value < 1 || value > static_cast<int>(table.size())) {
        throw std::out_of_range("a tile scale draw beyond its faces");
    }
    const double factor = table[static_cast<std::size_t>(value - 1)];
    if (factor == 0) {
        return std::nullopt;
    }
    return factor;
}

forms::Pixels scaledSide(forms::Pixels side, double factor)
{
    return forms::Pixels::fromDouble(side.value * factor);
}

} // namespace corvandel::pictures
