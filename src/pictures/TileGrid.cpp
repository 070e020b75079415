// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/TileGrid.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace corvandel::pictures {

namespace {

// Copies the first `filled` bytes of a run over the rest of it, `filled` more each time: the
// run then repeats its start.
void repeatStart(uchar* run, qsizetype filled, qsizetype length)
{
    while (filled < length) {
        const qsizetype copy = std::min(filled, length - filled);
        std::memcpy(run + filled, run, static_cast<std::size_t>(copy));
        filled += copy;
    }
}

} // namespace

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

void fillWithTiles(QImage& destination, const QImage& tile)
{
    if (destination.isNull() || tile.isNull()) {
        return;
    }
    const int depth = destination.depth();
    if (depth % 8 != 0 || destination.format() == QImage::Format_Indexed8) {
        QPainter painter(&destination);
        copyTileGrid(painter,
            forms::Pixels {destination.width()},
            forms::Pixels {destination.height()},
            tile,
            forms::Pixels {tile.width()},
            forms::Pixels {tile.height()});
        return;
    }
    // Copied as the painter's source mode copies it: in the destination's format.
    const QImage source =
        tile.format() == destination.format() ? tile : tile.convertToFormat(destination.format());
    const qsizetype pixelBytes = depth / 8;
    const qsizetype rowBytes = destination.width() * pixelBytes;
    const qsizetype tileRowBytes = std::min<qsizetype>(source.width() * pixelBytes, rowBytes);
    const int bandRows = std::min(source.height(), destination.height());
    for (int y = 0; y < bandRows; ++y) {
        uchar* row = destination.scanLine(y);
        std::memcpy(row, source.constScanLine(y), static_cast<std::size_t>(tileRowBytes));
        repeatStart(row, tileRowBytes, rowBytes);
    }
    // Whole bands of rows, each a tile high, then twice as many, down to the bottom.
    const qsizetype stride = destination.bytesPerLine();
    uchar* const top = destination.bits();
    for (int rows = bandRows; rows < destination.height();) {
        const int copy = std::min(rows, destination.height() - rows);
        // The last row may end short of the stride: copy the rows' pixels, not their padding.
        std::memcpy(
            top + rows * stride, top, static_cast<std::size_t>((copy - 1) * stride + rowBytes));
        rows += copy;
    }
}

} // namespace corvandel::pictures
