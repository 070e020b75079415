// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a failing walk leaves behind to be read afterwards: at the moment of each failed check,
// a screenshot of every screen it watches and the window manager's stacking, saved in the build
// folder's test output and named by the walk and the part of it that failed, which the failure's
// message names.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corvandel::testing {

class VirtualScreen;

class FailureWitness : public ::testing::EmptyTestEventListener
{
public:
    // Listens to the failures of the running test from now on, for the walk of that name.
    explicit FailureWitness(std::string walk);
    FailureWitness(const FailureWitness&) = delete;
    FailureWitness& operator=(const FailureWitness&) = delete;
    ~FailureWitness() override;

    // Each screen's picture is saved as well, `label` telling them apart ("" for the first). A
    // screen must outlive the witness.
    void watch(const VirtualScreen& screen, std::string label = "");

    // A part of the walk: failures while it lasts are saved under its name, and their messages
    // say where.
    class Part
    {
    public:
        Part(FailureWitness& witness, const std::string& name);
        Part(const Part&) = delete;
        Part& operator=(const Part&) = delete;
        ~Part();

    private:
        FailureWitness& m_witness;
        std::string m_outer;
        int m_outerFailures;
        ::testing::ScopedTrace m_trace;
    };

    void OnTestPartResult(const ::testing::TestPartResult& result) override;

private:
    // The saved files' name without its ending, for the part's `failure`-th failure.
    [[nodiscard]] std::string stem(int failure) const;

    std::string m_walk;
    // Says where the failures outside any part are saved.
    ::testing::ScopedTrace m_trace;
    std::vector<std::pair<const VirtualScreen*, std::string>> m_screens;
    std::string m_part;
    int m_failures = 0;
};

} // namespace corvandel::testing
