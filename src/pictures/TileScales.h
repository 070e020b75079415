// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scales some tiles are drawn at before tiling, each chosen by a draw, and a tile's size at a
// scale.

#include "forms/Units.h"

#include <optional>

namespace corvandel::pictures {

enum class TileScaleDraw
{
    NewThatch, // 1..5
    Plaid, // 1..3
    FourSuits, // 1..3
    StarNeon, // 1..6
    Thatch, // 1..6
};

// The faces of the draw.
[[nodiscard]] int tileScaleFaces(TileScaleDraw draw);
// The factor on both sides of the tile for a draw; nothing when the tile keeps its size.
[[nodiscard]] std::optional<double> tileScaleFactor(TileScaleDraw draw, int value);
// A side scaled by a factor, to the nearest pixel (halves to even).
[[nodiscard]] forms::Pixels scaledSide(forms::Pixels side, double factor);

} // namespace corvandel::pictures
