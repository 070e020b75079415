// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatisticsView.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::shell {
namespace {

// Checks how raw statistics become the strings of the statistics screen, without opening any
// window. A test fills an engine::Statistics, passes it with a language flag to statisticsView and
// compares the returned rows, totals and words. A history index maps to the row with the same
// index, and the two scores at that index decide which winner, loser or undecided words appear.
struct GameRow
{
    std::string_view name;
    bool french;
    int playerScore;
    int computerScore;
    StatisticsRowView expected;
};

// The expected strings run from the player's side to the computer's: score, word, best count, then
// best count, word, score. The higher score wins even when it is short of 121, as 61 against 45
// shows, and 0 to 0 counts as no game.
const GameRow kGameRows[] = {
    {"NoGameEnglish", false, 0, 0, {"0", "Win/Lose", "0", "0", "Win/Lose", "0"}},
    {"NoGameFrench", true, 0, 0, {"0", "Gagné/Perdu", "0", "0", "Gagné/Perdu", "0"}},
    {"PlayerWonEnglish", false, 121, 80, {"121", "Winner", "24", "12", "Loser", "80"}},
    {"PlayerWonFrench", true, 121, 80, {"121", "Gagnant", "24", "12", "Perdant", "80"}},
    {"ComputerWonEnglish", false, 45, 61, {"45", "Loser", "24", "12", "Winner", "61"}},
    {"ComputerWonFrench", true, 45, 61, {"45", "Perdant", "24", "12", "Gagnant", "61"}},
};

class StatisticsViewRowTest : public ::testing::TestWithParam<GameRow>
{ };

TEST_P(StatisticsViewRowTest, RowShowsScoresWordsAndBestCounts)
{
    const GameRow& row = GetParam();
    engine::Statistics statistics;
    // The history holds single bytes, so the row's int is narrowed explicitly; scores in the table
    // must stay at or below 255.
    statistics.PlayerScoreHistory[0] = static_cast<std::uint8_t>(row.playerScore);
    statistics.ComputerScoreHistory[0] = static_cast<std::uint8_t>(row.computerScore);
    // A zero score marks the rows without a game, whose best counts are left at 0 to match the
    // expected view.
    if (row.playerScore != 0) {
        statistics.PlayerBestCountHistory[0] = 24;
        statistics.ComputerBestCountHistory[0] = 12;
    }
    const StatisticsView view = statisticsView(statistics, row.french);
    EXPECT_EQ(view.rows[0], row.expected);
    const std::string_view undecided = row.french ? "Gagné/Perdu" : "Win/Lose";
    // Only index 0 was filled, so every later row must read as undecided in the chosen language.
    // The message adds 1 to report rows counted from 1.
    for (std::size_t i = 1; i < view.rows.size(); ++i) {
        EXPECT_EQ(view.rows[i],
            (StatisticsRowView {
                "0", std::string(undecided), "0", "0", std::string(undecided), "0"}))
            << "row " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StatisticsViewRowTest, ::testing::ValuesIn(kGameRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(StatisticsViewTest, TotalsArePlainDecimalsUnderTheLanguagesVictoriesWord)
{
    engine::Statistics statistics;
    // Five digits show that no thousands separator or padding is added.
    statistics.PlayerGamesWon = 12345;
    statistics.ComputerGamesWon = 7;
    statistics.PlayerSkunks = 3;
    statistics.ComputerSkunks = 0;
    const StatisticsView english = statisticsView(statistics, false);
    EXPECT_EQ(english.PlayerGamesWon, "12345");
    EXPECT_EQ(english.ComputerGamesWon, "7");
    EXPECT_EQ(english.PlayerSkunks, "3");
    EXPECT_EQ(english.ComputerSkunks, "0");
    EXPECT_EQ(english.VictoriesWord, "Victories");
    // The victories word is the only total-related text checked in French; the numbers are not
    // checked again.
    EXPECT_EQ(statisticsView(statistics, true).VictoriesWord, "Victoires");
}

TEST(StatisticsViewTest, OlderGamesFollowInTheirRows)
{
    engine::Statistics statistics;
    // Index 11 is the last of the twelve rows. The ten between it and the first stay empty, which
    // shows that a game keeps its place instead of moving up.
    statistics.PlayerScoreHistory[11] = 100;
    statistics.ComputerScoreHistory[11] = 121;
    // Only the computer's best count is set, so a mix-up with the player's would show 0 instead of
    // 29.
    statistics.ComputerBestCountHistory[11] = 29;
    const StatisticsView view = statisticsView(statistics, false);
    EXPECT_EQ(view.rows[11].PlayerScore, "100");
    EXPECT_EQ(view.rows[11].ComputerScore, "121");
    EXPECT_EQ(view.rows[11].ComputerBestCount, "29");
    EXPECT_EQ(view.rows[11].ComputerWord, "Winner");
    EXPECT_EQ(view.rows[11].PlayerWord, "Loser");
}

} // namespace
} // namespace corvandel::shell
