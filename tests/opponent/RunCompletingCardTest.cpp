// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/RunCompletingCard.h"

#include "PlayPosition.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvandel::opponent {
namespace {

// Tests the search for a held card that makes a run with the cards just played. Each row describes
// a position, which is expanded into the full input and searched for the slot that completes the
// longest run.
struct RunRow
{
    const char* name;
    PlayPosition position;
    // Slots count from 1, leaving 0 to mean that no held card makes a run.
    int slot;
};

void PrintTo(const RunRow& row, std::ostream* out)
{
    *out << row.name;
}

// The longest run wins before the lowest slot: after 8, 5, 6 the 7 in slot 2 makes a run of four
// and beats the 4 in slot 1, which makes three. Slot order decides only between equal lengths, as
// when 1 and 6 both extend 2, 3, 4, 5. A run must also fit under 31: after 9, 10, 11 the count is
// 29, so the queen would reach 39 and the answer is 0.
constexpr RunRow kRuns[] = {
    {"FillsTheGap",
        {.ranks = {5, 9, 11, 13}, .playerPlayed = 1, .sequence = {4, 6}, .sequenceLength = 2},
        1},
    {"FallsBackToTheLastTwoCards",
        {.ranks = {2, 8, 10, 12},
            .computerPlayed = 1,
            .playerPlayed = 2,
            .sequence = {9, 3, 4},
            .sequenceLength = 3},
        1},
    {"RunOfFiveWithTheLowestSlotFirst",
        {.ranks = {1, 6, 7, 13},
            .computerPlayed = 2,
            .playerPlayed = 2,
            .sequence = {2, 3, 4, 5},
            .sequenceLength = 4},
        1},
    {"RunCardsThatDoNotFitAreNotReturned",
        {.ranks = {9, 12, 13, 13},
            .computerPlayed = 1,
            .playerPlayed = 2,
            .sequence = {9, 10, 11},
            .sequenceLength = 3},
        0},
    {"EqualRanksMakeNoRun",
        {.ranks = {4, 5, 9, 13},
            .computerPlayed = 1,
            .playerPlayed = 1,
            .sequence = {3, 3},
            .sequenceLength = 2},
        0},
    {"OneCardIsNotLookedAt",
        {.ranks = {4, 6, 9, 13}, .playerPlayed = 1, .sequence = {5}, .sequenceLength = 1},
        0},
    {"LongestRunBeforeSlotOrder",
        {.ranks = {4, 7, 13, 13},
            .computerPlayed = 1,
            .playerPlayed = 2,
            .sequence = {8, 5, 6},
            .sequenceLength = 3},
        2},
    {"LaidCardsAreSkipped",
        {.ranks = {5, 9, 11, 13},
            .held = {false, true, true, true},
            .computerPlayed = 1,
            .playerPlayed = 1,
            .sequence = {4, 6},
            .sequenceLength = 2},
        0},
    {"RunOfSix",
        {.ranks = {7, 9, 12, 13},
            .computerPlayed = 2,
            .playerPlayed = 3,
            .sequence = {2, 3, 4, 5, 6},
            .sequenceLength = 5},
        1},
};

class RunCompletingCardSlotTest : public ::testing::TestWithParam<RunRow>
{ };

TEST_P(RunCompletingCardSlotTest, FindsTheSlotThatMakesTheLongestRun)
{
    const RunRow& row = GetParam();
    // The count is summed from the sequence on the way in, so changing a row's sequence also
    // changes which cards still fit.
    EXPECT_EQ(FindRunCompletingCard(inputOf(row.position)), row.slot);
}

INSTANTIATE_TEST_SUITE_P(RunCompletingCardTest,
    RunCompletingCardSlotTest,
    ::testing::ValuesIn(kRuns),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvandel::opponent
