// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Material textures (wood, felt, stone, lacquer, brushed metal, velvet) computed point by point
// from tile noise, so every one of them also repeats without seams at its own size.

#include <QColor>
#include <QImage>

#include <cstdint>

namespace corvandel::assets {

// Wood with its grain running down the picture.
[[nodiscard]] QImage woodSurface(
    QSize size, const QColor& light, const QColor& dark, std::uint32_t seed);

// Short-fibred cloth: felt or velvet, with a soft sheen when sheen > 0.
[[nodiscard]] QImage clothSurface(
    QSize size, const QColor& colour, double sheen, std::uint32_t seed);

// Cloudy stone such as slate, with faint veins.
[[nodiscard]] QImage stoneSurface(
    QSize size, const QColor& light, const QColor& dark, std::uint32_t seed);

// A glossy enamel from `light` at the top left to `dark` at the bottom right, with a soft sheen.
[[nodiscard]] QImage lacquerSurface(
    QSize size, const QColor& light, const QColor& dark, std::uint32_t seed);

// Metal brushed along the picture's width.
[[nodiscard]] QImage brushedMetal(QSize size, const QColor& colour, std::uint32_t seed);

} // namespace corvandel::assets
