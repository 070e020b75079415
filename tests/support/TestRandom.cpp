// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestRandom.h"

#include <cassert>

namespace corvandel::testing {

// Hands out scripted draws in the order pushed, then the seeded generator's own; scripted draws
// leave the generator's sequence untouched.
TestRandom::TestRandom(std::uint64_t seed)
    : m_generator(seed)
{ }

void TestRandom::pushU(double u)
{
    assert(u >= 0.0 && u < 1.0);
    m_script.push_back(u);
}

void TestRandom::pushRoll(int face, int faces)
{
    assert(face >= 1 && face <= faces);
    // The middle of the face's share of [0, 1), clear of rounding at its edges: 3 of 6 gives 2.5 /
    // 6, about 0.417.
    pushU((face - 0.5) / faces);
}

double TestRandom::u()
{
    if (m_script.empty()) {
        return m_generator.u();
    }
    const double next = m_script.front();
    m_script.pop_front();
    return next;
}

} // namespace corvandel::testing
