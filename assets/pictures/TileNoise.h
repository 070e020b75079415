// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Smooth value noise that repeats exactly over a tile, so textures built from it tile without
// seams.

#include <cstdint>

namespace corvandel::assets {

class TileNoise
{
public:
    explicit TileNoise(std::uint32_t seed)
        : m_seed(seed)
    { }

    // Noise in [0, 1] at (u, v) in [0, 1) of the tile, on a lattice of cellsX x cellsY cells that
    // wraps at the tile's edges.
    [[nodiscard]] double value(double u, double v, int cellsX, int cellsY, int octave = 0) const;

    // Octaves of doubling lattices, each weighed by persistence^k; the result stays in [0, 1].
    [[nodiscard]] double fractal(
        double u, double v, int cellsX, int cellsY, int octaves, double persistence = 0.5) const;

private:
    [[nodiscard]] double lattice(int x, int y, int octave) const;

    std::uint32_t m_seed;
};

// A stable seed from a resource name, so every run draws the same picture.
[[nodiscard]] std::uint32_t seedFromName(const char* name);

} // namespace corvandel::assets
