// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemUtilities.h"

#include "support/FakeMachine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace corvandel::shell {
namespace {

using platform::ScreenSize;

// Checks two small queries against a fake machine: whether the screen size differs from an earlier
// measure, and what the computer is called. The size check returns nothing; it leaves its answer
// in the shared state as "Change" or an empty string, which the tests read back.
struct SystemUtilitiesRow
{
    const char* name;
    ScreenSize lastMeasure;
    ScreenSize screenNow;
    const char* ScreenChanged;
};

// A difference in either dimension is enough, and growing counts as much as shrinking: 1024 to
// 1280 in width alone gives "Change".
constexpr SystemUtilitiesRow kSystemUtilitiesRows[] = {
    {"SameSizeRightAfterAMeasure", {1024, 768}, {1024, 768}, ""},
    {"SmallerScreen", {1024, 768}, {800, 600}, "Change"},
    {"OnlyTheWidthChanged", {1024, 768}, {1280, 768}, "Change"},
    {"OnlyTheHeightChanged", {1024, 768}, {1024, 600}, "Change"},
    {"SameSmallScreen", {800, 600}, {800, 600}, ""},
};

class CheckScreenResolutionTest : public ::testing::TestWithParam<SystemUtilitiesRow>
{
protected:
    // The folder comes first because the machine is built from its path, and the utilities come
    // last because they are built from the state and the machine.
    testing::TempFolder folder;
    testing::FakeMachine machine {folder.path()};
    UtilitiesState state;
    SystemUtilities utilities {state, machine};
};

TEST_P(CheckScreenResolutionTest, TellsWhetherTheScreenChanged)
{
    const SystemUtilitiesRow& row = GetParam();
    // A leftover value shows that the call always writes its answer: with an unchanged size it
    // must clear this text, not leave it alone.
    state.ScreenChanged = "stale";
    machine.setScreenSize(row.screenNow);
    utilities.CheckScreenResolution(row.lastMeasure);
    EXPECT_EQ(state.ScreenChanged, row.ScreenChanged);
}

INSTANTIATE_TEST_SUITE_P(Cases,
    CheckScreenResolutionTest,
    ::testing::ValuesIn(kSystemUtilitiesRows),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemUtilitiesTest, ComputerNameIsTheMachinesName)
{
    testing::TempFolder folder;
    testing::FakeMachine machine(folder.path(), {800, 600}, "salon-pc");
    UtilitiesState state;
    const SystemUtilities utilities(state, machine);
    EXPECT_EQ(utilities.ComputerName(), "salon-pc");

    // Renaming the machine after the utilities were built shows that the name is read on each
    // call. An empty name is passed on as it is.
    machine.setComputerName("");
    EXPECT_EQ(utilities.ComputerName(), "");
}

} // namespace
} // namespace corvandel::shell
