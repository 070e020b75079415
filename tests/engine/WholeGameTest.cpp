// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game against the computer, from BEGIN to the winner, through the table's controls alone.

#include "engine/StatisticsFile.h"
#include "rig/TablePlayer.h"
#include "rig/TableRig.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using common::Side;

struct WholeGameCase
{
    const char* name;
    unsigned seed;
    bool speedGame;
};

constexpr WholeGameCase kWholeGames[] {
    {"GameOf121SeedOne", 1, false},
    {"GameOf121SeedSeven", 7, false},
    {"GameOf61SeedThree", 3, true},
};

class WholeGameTest : public ::testing::TestWithParam<WholeGameCase>
{ };

TEST_P(WholeGameTest, ReachesAWinnerAndWritesTheRecord)
{
    const WholeGameCase& game = GetParam();
    TableRig rig(game.seed);
    rig.settings.speedGame = game.speedGame;
    rig.settings.skunkOn = !game.speedGame;
    TableRandom playerChance(game.seed + 100);
    TablePlayer player(rig, playerChance);

    rig.engine.LblBegin_Click();
    ASSERT_TRUE(player.playUntilGameEnds(4 * 60 * 60 * 1000));

    const engine::EngineState& s = rig.state();
    const int target = game.speedGame ? 61 : 121;
    ASSERT_TRUE(s.Winner == Side::Player || s.Winner == Side::Computer);
    EXPECT_EQ(s.Winner == Side::Player ? s.PlayerScore : s.ComputerScore, target);
    EXPECT_LT(s.Winner == Side::Player ? s.ComputerScore : s.PlayerScore, target);
    EXPECT_TRUE(s.NoGameRunning);
    EXPECT_EQ(s.GamePhase, engine::GamePhase::None);
    EXPECT_EQ(rig.table().LblWinner.visible(), true);

    const engine::StatisticsLoad load = engine::readStatisticsFile(rig.dataFolder());
    ASSERT_EQ(load.source, engine::StatisticsLoad::Source::MainFile);
    const engine::Statistics& read = load.record.statistics;
    EXPECT_EQ(read.PlayerScoreHistory[0], s.PlayerScore);
    EXPECT_EQ(read.ComputerScoreHistory[0], s.ComputerScore);
    EXPECT_EQ(read.PlayerGamesWon + read.ComputerGamesWon >= 1, true);
    EXPECT_EQ(load.record.gameLengthCode, game.speedGame ? 1 : 0);
    EXPECT_EQ(player.movesMade() > 10, true);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, WholeGameTest, ::testing::ValuesIn(kWholeGames), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::testing
