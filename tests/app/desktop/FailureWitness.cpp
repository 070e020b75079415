// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureWitness.h"

#include "VirtualScreen.h"
#include "support/TestOutput.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace corvandel::testing {

namespace {

// Each walk's failures in a folder of their own, emptied as the walk begins.
std::filesystem::path folderOf(const std::string& walk)
{
    return std::filesystem::path(testOutputPath("desktop-failures")) / walk;
}

// An empty part stands for the walk outside any part: walk "LostLinkPanel" then gives a path
// ending in desktop-failures/LostLinkPanel/Walk, to which -1.png or -1.txt is added.
std::string savedAs(const std::string& walk, const std::string& part)
{
    return (folderOf(walk) / (part.empty() ? "Walk" : part)).string();
}

} // namespace

FailureWitness::FailureWitness(std::string walk)
    : m_walk(std::move(walk))
    , m_trace(__FILE__,
          __LINE__,
          "the screen and window stacking at each failure outside the parts named here are saved "
          "as "
              + savedAs(m_walk, "") + "-N.png and -N.txt, N counting those failures")
{
    // Files of an earlier run go first, or their higher numbers would pass for failures of this
    // one. Errors are dropped, so a folder that cannot be made does not stop the walk.
    std::error_code ignored;
    std::filesystem::remove_all(folderOf(m_walk), ignored);
    std::filesystem::create_directories(folderOf(m_walk), ignored);
    ::testing::UnitTest::GetInstance()->listeners().Append(this);
}

FailureWitness::~FailureWitness()
{
    // Given back, not deleted: the listeners own what they hold.
    (void)::testing::UnitTest::GetInstance()->listeners().Release(this);
}

// Labels must differ within a walk, since two screens with the same one would write to the same
// picture.
void FailureWitness::watch(const VirtualScreen& screen, std::string label)
{
    m_screens.emplace_back(&screen, std::move(label));
}

// Puts its own name and a count of 0 in the witness and keeps the outer ones, so parts can nest.
// After two failures outside, the first in here is -1 and the next outside again is -3.
FailureWitness::Part::Part(FailureWitness& witness, const std::string& name)
    : m_witness(witness)
    , m_outer(std::exchange(witness.m_part, name))
    , m_outerFailures(std::exchange(witness.m_failures, 0))
    , m_trace(__FILE__,
          __LINE__,
          name + "; the screen and window stacking at each failure here are saved as "
              + savedAs(witness.m_walk, name) + "-N.png and -N.txt, N counting its failures")
{ }

FailureWitness::Part::~Part()
{
    // Nested parts must end in the reverse order of their beginning, as scopes make them.
    m_witness.m_part = m_outer;
    m_witness.m_failures = m_outerFailures;
}

// A failed check in here would itself be reported to the listeners, so trouble with a picture is
// noted in the text file instead.
void FailureWitness::OnTestPartResult(const ::testing::TestPartResult& result)
{
    if (!result.failed()) {
        return;
    }
    const std::string at = savedAs(m_walk, m_part) + "-" + std::to_string(++m_failures);
    std::ofstream stacking(at + ".txt");
    stacking << (result.file_name() == nullptr ? "" : result.file_name()) << ":"
             << result.line_number() << ": " << result.summary() << "\n";
    for (const auto& [screen, label] : m_screens) {
        const std::string suffix = label.empty() ? "" : "-" + label;
        const QImage shown = screen->screenshot();
        const bool saved =
            !shown.isNull() && shown.save(QString::fromStdString(at + suffix + ".png"));
        stacking << (label.empty() ? "screen" : label) << ": " << screen->stackingSeen()
                 << (saved ? "" : "; its screen could not be read") << "\n";
    }
}

} // namespace corvandel::testing
