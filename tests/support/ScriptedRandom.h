// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chance written by the test: each draw takes the next scripted value, and a draw past the end
// of the script fails the test.

#include "platform/Random.h"

#include <deque>

namespace corvandel::testing {

class ScriptedRandom final : public platform::Random
{
public:
    // The next u(), in [0, 1).
    void pushU(double u);
    // The next roll(faces) gives `face`: the value in the middle of that face's share of [0, 1).
    void pushRoll(int face, int faces);
    [[nodiscard]] std::size_t left() const { return m_script.size(); }

    [[nodiscard]] double u() override;

private:
    std::deque<double> m_script;
};

} // namespace corvandel::testing
