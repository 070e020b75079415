// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small seeded generator (SplitMix64) whose draws are the same on every platform and standard
// library: the standard distributions are not, and the resources must come out byte for byte alike.

#include <cstdint>
#include <span>

namespace corvandel::assets::audio {

class Rng
{
public:
    explicit Rng(std::uint64_t seed)
        : m_state(seed)
    { }

    std::uint64_t next()
    {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), from the top 53 bits.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Uniform in [lo, hi).
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

    // Whole number in [lo, hi], both included.
    int range(int lo, int hi) { return lo + static_cast<int>(uniform() * (hi - lo + 1)); }

    bool chance(double probability) { return uniform() < probability; }

    // Symmetric noise in [-1, 1).
    double bipolar() { return 2.0 * uniform() - 1.0; }

    // Index drawn in proportion to the given weights (all >= 0, not all 0).
    std::size_t weighted(std::span<const double> weights)
    {
        double total = 0.0;
        for (const double w : weights) {
            total += w;
        }
        double x = uniform() * total;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (x < weights[i]) {
                return i;
            }
            x -= weights[i];
        }
        return weights.size() - 1;
    }

private:
    std::uint64_t m_state;
};

} // namespace corvandel::assets::audio
