// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Statistics.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvandel::engine {
namespace {

using common::Side;

TEST(StatisticsTest, FinishedGameBecomesTheNewestOfEachHistory)
{
    Statistics statistics;
    // Every entry gets its own value within its history, so the shift can be checked position by
    // position.
    for (std::size_t i = 0; i < 12; ++i) {
        statistics.PlayerScoreHistory[i] = static_cast<std::uint8_t>(100 + i);
        statistics.ComputerScoreHistory[i] = static_cast<std::uint8_t>(50 + i);
        statistics.PlayerBestCountHistory[i] = static_cast<std::uint8_t>(i);
        statistics.ComputerBestCountHistory[i] = static_cast<std::uint8_t>(12 + i);
    }
    // The values after the winner are player score, computer score, player best count, computer
    // best count, wins added and skunks added.
    recordFinishedGame(statistics, {Side::Computer, 80, 121, 24, 16, 2, 1});
    EXPECT_EQ(statistics.PlayerScoreHistory[0], 80);
    EXPECT_EQ(statistics.ComputerScoreHistory[0], 121);
    EXPECT_EQ(statistics.PlayerBestCountHistory[0], 24);
    EXPECT_EQ(statistics.ComputerBestCountHistory[0], 16);
    // Older games move up by one and the last drops out: the player score 100 goes from index 0 to
    // 1, 110 ends at index 11, and 111 is gone.
    for (std::size_t i = 1; i < 12; ++i) {
        EXPECT_EQ(statistics.PlayerScoreHistory[i], 100 + i - 1) << i;
        EXPECT_EQ(statistics.ComputerScoreHistory[i], 50 + i - 1) << i;
        EXPECT_EQ(statistics.PlayerBestCountHistory[i], i - 1) << i;
        EXPECT_EQ(statistics.ComputerBestCountHistory[i], 12 + i - 1) << i;
    }
}

TEST(StatisticsTest, ThirteenthGamePushesTheFirstOut)
{
    Statistics statistics;
    // The computer's score carries the game number, so after 13 games index 0 holds 13, index 11
    // holds 2 and game 1 has left the history.
    for (int game = 1; game <= 13; ++game) {
        recordFinishedGame(statistics, {Side::Player, 121, game, 0, 0, 1, 0});
    }
    EXPECT_EQ(statistics.ComputerScoreHistory[0], 13);
    EXPECT_EQ(statistics.ComputerScoreHistory[11], 2);
}

TEST(StatisticsTest, GameWithoutWinnerRecordsNothing)
{
    Statistics statistics;
    // A total past the limit would restart if the call got that far, so equality afterwards shows
    // that neither the histories nor the totals are touched without a winner.
    statistics.PlayerGamesWon = 100001;
    const Statistics before = statistics;
    recordFinishedGame(statistics, {Side::None, 50, 60, 10, 12, 1, 0});
    EXPECT_EQ(statistics, before);
}

struct LimitRow
{
    const char* name;
    Side winner;
    // The totals in before already include these wins and skunks. The call does not add them
    // again; it uses them as the new starting value when a pair of totals restarts.
    int winsAdded;
    int skunksAdded;
    std::array<std::int32_t, 4>
        before; // ComputerGamesWon, PlayerGamesWon, ComputerSkunks, PlayerSkunks
    std::array<std::int32_t, 4> after;
};

void PrintTo(const LimitRow& row, std::ostream* out)
{
    *out << row.name;
}

// Wins and skunks are checked as separate pairs. When either side of a pair exceeds 99999, the
// winner's total becomes what this game added and the other side's becomes 0. A player win at
// {500, 100000} leaves {0, 1} and keeps the skunks {3, 4}; after a plain win at skunks {100000, 9}
// both become 0, as the game added none.
constexpr LimitRow kLimits[] = {
    {"PlayerWinReaches100000", Side::Player, 1, 0, {500, 100000, 3, 4}, {0, 1, 3, 4}},
    {"TripleWinPastTheLimitKeepsItsThree",
        Side::Player,
        3,
        2,
        {700, 100002, 5, 100000},
        {0, 3, 0, 2}},
    {"ComputerSkunkPastTheLimit", Side::Computer, 2, 1, {502, 10, 100000, 8}, {502, 10, 1, 0}},
    {"SkunkTotalPastTheLimitAfterAPlainWin",
        Side::Computer,
        1,
        0,
        {40, 30, 100000, 9},
        {40, 30, 0, 0}},
    {"BelowTheLimitNothingRestarts", Side::Computer, 1, 0, {2, 0, 0, 0}, {2, 0, 0, 0}},
    {"AtTheLimitNothingRestarts", Side::Player, 1, 0, {0, 99999, 0, 99999}, {0, 99999, 0, 99999}},
};

class StatisticsLimitTest : public ::testing::TestWithParam<LimitRow>
{ };

TEST_P(StatisticsLimitTest, TotalsPastTheLimitRestartFromThisGame)
{
    const LimitRow& row = GetParam();
    Statistics statistics;
    statistics.ComputerGamesWon = row.before[0];
    statistics.PlayerGamesWon = row.before[1];
    statistics.ComputerSkunks = row.before[2];
    statistics.PlayerSkunks = row.before[3];
    // Scores and best counts are the same for all rows, so the outcome depends on the winner, the
    // amounts added and the totals set above.
    recordFinishedGame(statistics, {row.winner, 121, 70, 12, 8, row.winsAdded, row.skunksAdded});
    EXPECT_EQ(statistics.ComputerGamesWon, row.after[0]);
    EXPECT_EQ(statistics.PlayerGamesWon, row.after[1]);
    EXPECT_EQ(statistics.ComputerSkunks, row.after[2]);
    EXPECT_EQ(statistics.PlayerSkunks, row.after[3]);
}

INSTANTIATE_TEST_SUITE_P(
    StatisticsTest, StatisticsLimitTest, ::testing::ValuesIn(kLimits), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::engine
