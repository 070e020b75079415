// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reproducible chance for table tests and the match runner: a seeded stream, in front of which a
// test may queue the die faces it wants the next draws to give.

#include "common/RandomSource.h"

#include <deque>
#include <random>

namespace corvandel::testing {

class TableRandom final : public common::RandomSource
{
public:
    explicit TableRandom(unsigned seed)
        : m_engine(seed)
    { }

    double u() override
    {
        if (!m_queued.empty()) {
            const double value = m_queued.front();
            m_queued.pop_front();
            return value;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
    }

    // Starts the stream again from a seed, forgetting the queued faces.
    void reseed(unsigned seed)
    {
        m_engine.seed(seed);
        m_queued.clear();
    }

    // The next draw from a die of `faces` faces gives `face`.
    void queueFace(int faces, int face) { m_queued.push_back((face - 0.5) / faces); }
    bool queueEmpty() const { return m_queued.empty(); }

private:
    std::mt19937_64 m_engine;
    std::deque<double> m_queued;
};

} // namespace corvandel::testing
