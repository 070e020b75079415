// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/TileGrid.h"

#include <QPainter>

namespace corvandel::pictures {

int copyTileGrid(QPainter& destination,
    forms::Pixels W,
    forms::Pixels H,
    const QImage& source,
    forms::Pixels w,
    forms::Pixels h)
{
    if (w.value <= 0 || h.value <= 0 || W.value < 0 || H.value < 0) {
        return 0;
    }
    destination.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect tile(0, 0, w.value, h.value);
    int copies = 0;
    for (int column = 0; column <= W.value / w.value; ++column) {
        for (int row = 0; row <= H.value / h.value; ++row) {
            destination.drawImage(QPoint(column * w.value, row * h.value), source, tile);
            ++copies;
        }
    }
    return copies;
}

} // namespace corvandel::pictures
