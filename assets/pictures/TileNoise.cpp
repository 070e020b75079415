// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileNoise.h"

#include <cmath>

namespace corvandel::assets {
namespace {

// Each step can be undone, so different inputs never give the same result. Changing a constant
// here would alter every texture and every seed derived from a name.
std::uint32_t mixBits(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double smooth(double t)
{
    // Slope and curvature are zero at t = 0 and t = 1, so neighbouring cells join without a
    // visible crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

int wrap(int i, int n)
{
    // The remainder takes the sign of i in C++: -1 % 4 is -1, which the next line turns into 3. n
    // must be positive.
    const int m = i % n;
    return m < 0 ? m + n : m;
}

} // namespace

double TileNoise::lattice(int x, int y, int octave) const
{
    // The casts come before the products so that large ones wrap round; signed overflow would be
    // undefined.
    const std::uint32_t h = mixBits(m_seed
        ^ mixBits(static_cast<std::uint32_t>(x) * 73856093U
            ^ static_cast<std::uint32_t>(y) * 19349663U
            ^ static_cast<std::uint32_t>(octave) * 83492791U));
    // Dividing the low 24 bits by their largest value makes both 0 and 1 reachable.
    return (h & 0xffffff) / static_cast<double>(0xffffff);
}

double TileNoise::value(double u, double v, int cellsX, int cellsY, int octave) const
{
    const double x = u * cellsX;
    const double y = v * cellsY;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double tx = smooth(x - x0);
    const double ty = smooth(y - y0);
    const int xa = wrap(x0, cellsX);
    // The last cell blends towards column 0, which closes the seam. With 4 cells and u = 0.9, x is
    // 3.6, x0 is 3 and xb is 0.
    const int xb = wrap(x0 + 1, cellsX);
    const int ya = wrap(y0, cellsY);
    const int yb = wrap(y0 + 1, cellsY);
    const double top =
        lattice(xa, ya, octave) + (lattice(xb, ya, octave) - lattice(xa, ya, octave)) * tx;
    const double bottom =
        lattice(xa, yb, octave) + (lattice(xb, yb, octave) - lattice(xa, yb, octave)) * tx;
    return top + (bottom - top) * ty;
}

double TileNoise::fractal(
    double u, double v, int cellsX, int cellsY, int octaves, double persistence) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int k = 0; k < octaves; ++k) {
        sum += weight * value(u, v, cellsX << k, cellsY << k, k);
        total += weight;
        weight *= persistence;
    }
    // Dividing by the weights used keeps the range: three octaves at 0.5 total 1.75. At least one
    // octave is needed, or this is 0 / 0.
    return sum / total;
}

std::uint32_t seedFromName(const char* name)
{
    std::uint32_t h = 2166136261U;
    for (const char* p = name; *p != '\0'; ++p) {
        // Without the cast, bytes above 127 would hash differently where char is signed.
        h = (h ^ static_cast<unsigned char>(*p)) * 16777619U;
    }
    return mixBits(h);
}

} // namespace corvandel::assets
