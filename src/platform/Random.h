// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The App's one source of chance: every random choice of the game draws from it.

namespace corvandel::platform {

class Random
{
public:
    Random() = default;
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;
    virtual ~Random() = default;

    // A number in [0, 1).
    [[nodiscard]] virtual double u() = 0;

    // A die of `faces` faces, 1..faces, as the integer part of faces times u, plus 1.
    [[nodiscard]] int roll(int faces);
};

} // namespace corvandel::platform
