// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test App's chance: a seeded generator, so a test's game is the same at every run, with an
// optional script of draws that come first.

#include "platform/GeneratorRandom.h"
#include "platform/Random.h"

#include <cstdint>
#include <deque>

namespace corvandel::testing {

class TestRandom final : public platform::Random
{
public:
    explicit TestRandom(std::uint64_t seed);

    // The next u(), in [0, 1), before the generator's own draws.
    void pushU(double u);
    // The next roll(faces) gives `face`.
    void pushRoll(int face, int faces);
    [[nodiscard]] std::size_t scriptedLeft() const { return m_script.size(); }

    [[nodiscard]] double u() override;

private:
    platform::GeneratorRandom m_generator;
    std::deque<double> m_script;
};

} // namespace corvandel::testing
