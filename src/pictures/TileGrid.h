// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid of rectangle copies that repeats a tile over a surface.

#include "forms/Units.h"

#include <QImage>

class QPainter;

namespace corvandel::pictures {

// Copies the tile's rectangle at (0, 0) of w x h, replacing what lies there, to (c x w, r x h)
// for every column c = 0..W \ w and row r = 0..H \ h, the last ones clipped by the surface;
// returns the number of copies. A tile without width or height copies nothing.
int copyTileGrid(QPainter& destination,
    forms::Pixels W,
    forms::Pixels H,
    const QImage& source,
    forms::Pixels w,
    forms::Pixels h);

// The same grid over a whole image from its top-left corner, with the tile's own size: what
// copyTileGrid paints there, made by copying whole rows of pixels, so a small tile over a table
// costs little more than one pass over its pixels rather than a copy call per tile.
void fillWithTiles(QImage& destination, const QImage& tile);

} // namespace corvandel::pictures
