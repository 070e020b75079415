// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Mersenne Twister seeded once: from the system's entropy in the program, from a given seed in
// tests. It is never reseeded, so draws close in time do not repeat.

#include "platform/Random.h"

#include <cstdint>
#include <random>

namespace corvandel::platform {

class GeneratorRandom final : public Random
{
public:
    GeneratorRandom();
    explicit GeneratorRandom(std::uint64_t seed);

    [[nodiscard]] double u() override;

private:
    std::mt19937_64 m_engine;
};

} // namespace corvandel::platform
