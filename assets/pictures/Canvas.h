// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small drawing helpers shared by the picture families.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>

namespace corvandel::assets {

// A picture of the given size filled with one colour (transparent allowed).
[[nodiscard]] QImage filledImage(QSize size, const QColor& fill);

// A painter with antialiasing for shapes, text and scaled pictures.
void prepare(QPainter& painter);

// Each pixel from a function of its coordinates; for textures computed point by point.
[[nodiscard]] QImage shadePixels(QSize size, const std::function<QColor(int x, int y)>& colourAt);

// GIF keeps one transparent colour: every pixel becomes fully opaque or fully transparent.
void hardenAlpha(QImage& image);

// Draws a motif nine times, shifted by the tile's period in each direction, so shapes crossing an
// edge come back on the opposite edge and the tile repeats without seams.
void paintWrapped(QPainter& painter, QSizeF period, const std::function<void(QPainter&)>& motif);

// A picture scaled smoothly to an exact size.
[[nodiscard]] QImage scaledTo(const QImage& image, QSize size);

} // namespace corvandel::assets
