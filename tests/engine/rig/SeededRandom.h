// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reproducible chance for table tests and the match runner.

#include "common/RandomSource.h"

#include <random>

namespace corvandel::testing {

class TableRandom final : public common::RandomSource
{
public:
    explicit TableRandom(unsigned seed)
        : m_engine(seed)
    { }
    double u() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

} // namespace corvandel::testing
