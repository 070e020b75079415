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

// Lets any generator with a u() in [0, 1) (the App's own) serve the rules.
template <typename Generator> class RandomSourceOf final : public RandomSource
{
public:
    explicit RandomSourceOf(Generator& generator)
        : m_generator(generator)
    { }
    double u() override { return m_generator.u(); }

private:
    Generator& m_generator;
};

// A die of the given number of faces: int(faces * u) + 1, so 1..faces.
int die(RandomSource& random, int faces);

} // namespace corvandel::common
