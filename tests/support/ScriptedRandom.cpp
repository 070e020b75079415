// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace corvandel::testing {

// Queues values for u() to hand out in order; bad values and an empty queue are reported as test
// failures without stopping the test.
void ScriptedRandom::pushU(double u)
{
    if (u < 0 || u >= 1) {
        ADD_FAILURE() << "scripted u " << u << " is outside [0, 1)";
        return;
    }
    m_script.push_back(u);
}

void ScriptedRandom::pushRoll(int face, int faces)
{
    if (face < 1 || face > faces) {
        ADD_FAILURE() << "face " << face << " of a die of " << faces;
        return;
    }
    // Face 3 of 6 gives 2.5 / 6, about 0.417, well inside its share from 0.333 to 0.5.
    m_script.push_back((face - 0.5) / faces);
}

double ScriptedRandom::u()
{
    if (m_script.empty()) {
        ADD_FAILURE() << "a random draw past the end of the script";
        return 0;
    }
    const double next = m_script.front();
    m_script.pop_front();
    return next;
}

} // namespace corvandel::testing
