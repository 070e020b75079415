// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chance for rule tests: one that gives scripted die faces in order and fails the test on
// a draw nobody expected, and one seeded for reproducible random cases.

#include "common/RandomSource.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <vector>

namespace corvandel::testing {

// One expected draw: the face wanted from a die of that many faces.
struct DieFace
{
    int faces = 0;
    int face = 0;
};

class ScriptedDice final : public common::RandomSource
{
public:
    ScriptedDice() = default;
    template <typename Faces> explicit ScriptedDice(const Faces& script)
    {
        for (const DieFace& draw : script) {
            if (draw.faces > 0) {
                m_values.push_back((draw.face - 0.5) / draw.faces);
            }
        }
    }

    double u() override
    {
        if (m_next >= m_values.size()) {
            ADD_FAILURE() << "unexpected random draw number " << m_next + 1;
            ++m_next;
            return 0.0;
        }
        return m_values[m_next++];
    }

    std::size_t drawsTaken() const { return m_next; }
    std::size_t drawsScripted() const { return m_values.size(); }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

class SeededDice final : public common::RandomSource
{
public:
    explicit SeededDice(unsigned seed)
        : m_engine(seed)
    { }
    double u() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

} // namespace corvandel::testing
