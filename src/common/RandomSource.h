// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chance that rules draw from: the App's one generator, or a scripted one in tests.

namespace corvandel::common {

class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // A number in [0, 1).
    virtual double u() = 0;
};

// A die of the given number of faces: int(faces * u) + 1, so 1..faces.
int die(RandomSource& random, int faces);

} // namespace corvandel::common
