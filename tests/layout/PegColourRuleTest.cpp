// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/PegColourRule.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace corvandel::layout {
namespace {

// A player's peg colour with the full set of colours that the computer may get against it.
struct RuleRow
{
    std::string_view name;
    int player;
    std::set<int> possible;
};

// The player's own colour is absent from its row. The other exclusions work both ways: 1 with 5, 3
// with 6, and 4 with 6.
const RuleRow kRuleRows[] = {
    {"Blue", 1, {2, 3, 4, 6, 7, 8}},
    {"Green", 2, {1, 3, 4, 5, 6, 7, 8}},
    {"Orange", 3, {1, 2, 4, 5, 7, 8}},
    {"Pink", 4, {1, 2, 3, 5, 7, 8}},
    {"Purple", 5, {2, 3, 4, 6, 7, 8}},
    {"Red", 6, {1, 2, 5, 7, 8}},
    {"Sky", 7, {1, 2, 3, 4, 5, 6, 8}},
    {"Yellow", 8, {1, 2, 3, 4, 5, 6, 7}},
};

class PegColourRuleTest : public ::testing::TestWithParam<RuleRow>
{ };

// Every face of the die gives a different allowed colour, so each is equally likely.
TEST_P(PegColourRuleTest, EveryDrawGivesADistinctAllowedColour)
{
    const RuleRow& row = GetParam();
    std::set<int> seen;
    // The number of faces depends on the player's colour, so the loop asks for it instead of using
    // a fixed count.
    for (int draw = 1; draw <= pegColourRuleFaces(row.player); ++draw) {
        seen.insert(PegColourRule(row.player, draw));
    }
    // Comparing whole sets fails on a colour that is never reached as well as on one that is not
    // allowed.
    EXPECT_EQ(seen, row.possible);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PegColourRuleTest, ::testing::ValuesIn(kRuleRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(PegColourTableTest, HoldsThePegColours)
{
    EXPECT_EQ(PegColourTable(1), forms::rgb(2, 83, 251));
    EXPECT_EQ(PegColourTable(6), forms::rgb(193, 6, 10));
    EXPECT_EQ(PegColourTable(8), forms::rgb(255, 227, 49));
}

} // namespace
} // namespace corvandel::layout
