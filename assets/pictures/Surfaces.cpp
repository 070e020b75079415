// SPDX-License-Identifier: GPL-3.0-or-later
#include "Surfaces.h"

#include "Canvas.h"
#include "Palette.h"
#include "TileNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvandel::assets {
namespace {

// One full turn. A sine that gains a whole number of these across the picture has the same value
// at both edges.
constexpr double kTau = 2 * std::numbers::pi;

// Lattice cells across a length, so features keep about the same size whatever the picture's size.
int cellsFor(int length, double featurePixels)
{
    // The floor of 1 matters because the noise takes remainders by this count. A length of 18 with
    // features of 40 rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(length / featurePixels)));
}

} // namespace

QImage woodSurface(QSize size, const QColor& light, const QColor& dark, std::uint32_t seed)
{
    const TileNoise noise(seed);
    const int cx = cellsFor(size.width(), 40);
    const int cy = cellsFor(size.height(), 90);
    // Integer division keeps this whole, so the sine below ends each row where it began. A width
    // of 325 gives 36 rings.
    const int rings = std::max(2, size.width() / 9);
    return shadePixels(size, [&](int x, int y) {
        // Sampling at pixel centres keeps u and v strictly between 0 and 1.
        const double u = (x + 0.5) / size.width();
        const double v = (y + 0.5) / size.height();
        // The warp lies within 0.5 of zero, so with the factor 2.2 it bends a ring by at most 1.1
        // ring widths.
        const double warp = noise.fractal(u, v, cx, cy, 3) - 0.5;
        const double grain = 0.5 + 0.5 * std::sin(kTau * (u * rings + warp * 2.2));
        // Cells about 2 pixels wide and 30 tall make thin upright fibres. Octave 5 takes other
        // lattice values than the fractal's octaves 0 to 2.
        const double fibre =
            noise.value(u, v, cellsFor(size.width(), 2), cellsFor(size.height(), 30), 5);
        // Cubing thins the dark lines: a grain of 0.5 counts as 0.125, while 1 stays 1.
        const double t = std::clamp(0.15 + 0.55 * std::pow(grain, 3) + 0.3 * fibre, 0.0, 1.0);
        return mix(light, dark, t);
    });
}

QImage clothSurface(QSize size, const QColor& colour, double sheen, std::uint32_t seed)
{
    const TileNoise noise(seed);
    const int fx = cellsFor(size.width(), 2);
    const int fy = cellsFor(size.height(), 2);
    const int bx = cellsFor(size.width(), 14);
    const int by = cellsFor(size.height(), 14);
    return shadePixels(size, [&](int x, int y) {
        const double u = (x + 0.5) / size.width();
        const double v = (y + 0.5) / size.height();
        const double fibres = noise.value(u, v, fx, fy) - 0.5;
        const double cloud = noise.fractal(u, v, bx, by, 2) - 0.5;
        // Crossing the whole width or height adds exactly one turn, so the sheen meets itself at
        // the edges. A sheen of 0 removes it.
        const double wave = sheen * std::sin(kTau * (u + v));
        return scaled(colour, 1.0 + 0.16 * fibres + 0.22 * cloud + 0.18 * wave);
    });
}

QImage stoneSurface(QSize size, const QColor& light, const QColor& dark, std::uint32_t seed)
{
    const TileNoise noise(seed);
    // A second seed gives the veins a field of their own, so they don't simply trace the clouds.
    const TileNoise veins(seed + 1);
    const int cx = cellsFor(size.width(), 60);
    const int cy = cellsFor(size.height(), 60);
    return shadePixels(size, [&](int x, int y) {
        const double u = (x + 0.5) / size.width();
        const double v = (y + 0.5) / size.height();
        const double cloud = noise.fractal(u, v, cx, cy, 5, 0.55);
        // This peaks at 1 where the noise passes through 0.5. The 12th power below keeps just the
        // crest: 0.9 falls to about 0.28 and 0.5 to almost nothing.
        const double vein = 1.0 - std::abs(2.0 * veins.fractal(u, v, cx, cy, 4, 0.6) - 1.0);
        return mix(mix(dark, light, cloud), light, std::pow(vein, 12) * 0.7);
    });
}

QImage lacquerSurface(QSize size, const QColor& light, const QColor& dark, std::uint32_t seed)
{
    const TileNoise noise(seed);
    const int cx = cellsFor(size.width(), 50);
    const int cy = cellsFor(size.height(), 50);
    return shadePixels(size, [&](int x, int y) {
        const double u = (x + 0.5) / size.width();
        const double v = (y + 0.5) / size.height();
        const double ramp = 0.5 - 0.5 * std::cos(kTau * (0.5 * u + 0.5 * v));
        const double cloud = noise.fractal(u, v, cx, cy, 3) - 0.5;
        // An even power would turn the sine's negative half into a second streak, so that half is
        // cut to 0 first. One band is left, around u - v = 0.37.
        const double gloss = std::pow(std::max(0.0, std::sin(kTau * (u - v) * 0.5 + 0.4)), 16);
        return mix(
            mix(light, dark, std::clamp(ramp + 0.25 * cloud, 0.0, 1.0)), Qt::white, 0.35 * gloss);
    });
}

QImage brushedMetal(QSize size, const QColor& colour, std::uint32_t seed)
{
    const TileNoise noise(seed);
    const int cx = cellsFor(size.width(), 80);
    // One cell per pixel row lets brightness change from row to row, while cells about 80 pixels
    // wide draw it out into streaks.
    const int cy = cellsFor(size.height(), 1);
    return shadePixels(size, [&](int x, int y) {
        const double u = (x + 0.5) / size.width();
        const double v = (y + 0.5) / size.height();
        const double streak = noise.value(u, v, cx, cy) - 0.5;
        return scaled(colour, 1.0 + 0.22 * streak);
    });
}

} // namespace corvandel::assets
