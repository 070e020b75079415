// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games against the computer, from BEGIN to the winner, through the table's controls alone:
// each ends the way its seed plays it (in the play, inside a count of the show, or by the jack
// turned for the dealer before the play), and the end comes once, with a record of one game.

#include "engine/HandCounter.h"
#include "engine/StatisticsFile.h"
#include "rig/TablePlayer.h"
#include "rig/TableRig.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::CountedHand;

enum class Ending
{
    InThePlay,
    InTheShow, // at the count of `showStep`: the later counts are not made
    ByTheHeels, // the start card is a jack for a dealer two points short, before any card is laid
};

struct WholeGameCase
{
    const char* name;
    unsigned seed;
    bool speedGame;
    Ending ending;
    int showStep; // the count that wins, 1..3, for an end in the show
};

constexpr WholeGameCase kWholeGames[] {
    {"GameOf121SeedOneWonAtTheDealersHand", 1, false, Ending::InTheShow, 2},
    {"GameOf121SeedFourWonAtTheCrib", 4, false, Ending::InTheShow, 3},
    {"GameOf121SeedSevenWonInThePlay", 7, false, Ending::InThePlay, 0},
    {"GameOf61SeedThreeWonAtTheFirstHand", 3, true, Ending::InTheShow, 1},
    {"GameOf61SeedOneWonByTheHeels", 1, true, Ending::ByTheHeels, 0},
};

// What the table showed as the winning points came.
struct WinMoment
{
    engine::GamePhase phase;
    int showStep;
    CountedHand counted;
    int cardsLaid;
    int startCardRank;
};

class WholeGameTest : public ::testing::TestWithParam<WholeGameCase>
{ };

TEST_P(WholeGameTest, EndsOnceWithTheWinnerAtTheTargetAndARecordOfOneGame)
{
    const WholeGameCase& game = GetParam();
    TableRig rig(game.seed);
    rig.settings.speedGame = game.speedGame;
    rig.settings.skunkOn = !game.speedGame;
    TableRandom playerChance(game.seed + 100);
    TablePlayer player(rig, playerChance);
    const engine::EngineState& s = rig.state();

    rig.engine.LblBegin_Click();
    std::optional<WinMoment> won;
    std::set<CountedHand> countedAfterTheWin;
    const auto limit = rig.scheduler.now() + std::chrono::hours(4);
    while (!(s.NoGameRunning && s.GamePhase == engine::GamePhase::None)
        && rig.scheduler.now() < limit) {
        if (!player.act() && !rig.advanceStep()) {
            break;
        }
        if (!won && s.Winner != Side::None) {
            won = WinMoment {s.GamePhase,
                s.ShowStep,
                s.HandBeingCounted,
                s.play.PlayerCardsPlayed + s.play.ComputerCardsPlayed,
                s.StartCardRank};
        } else if (won && s.HandBeingCounted != CountedHand::None
            && s.HandBeingCounted != won->counted) {
            countedAfterTheWin.insert(s.HandBeingCounted);
        }
    }
    ASSERT_TRUE(won.has_value()) << "nobody won";
    ASSERT_TRUE(s.NoGameRunning && s.GamePhase == engine::GamePhase::None) << "no end";

    const int target = game.speedGame ? 61 : 121;
    ASSERT_TRUE(s.Winner == Side::Player || s.Winner == Side::Computer);
    const bool playerWon = s.Winner == Side::Player;
    const int winnerScore = playerWon ? s.PlayerScore : s.ComputerScore;
    const int loserScore = playerWon ? s.ComputerScore : s.PlayerScore;
    EXPECT_EQ(winnerScore, target);
    EXPECT_LT(loserScore, target);
    EXPECT_TRUE(rig.table().LblWinner.visible());
    EXPECT_FALSE(rig.anyTableTimerRunning());
    EXPECT_FALSE(rig.scheduler.nextDue().has_value()) << "a timer is left running";

    switch (game.ending) {
    case Ending::InThePlay:
        EXPECT_EQ(won->counted, CountedHand::None);
        EXPECT_GT(won->cardsLaid, 0);
        break;
    case Ending::InTheShow:
        EXPECT_EQ(won->phase, engine::GamePhase::CountHandPoints);
        EXPECT_EQ(won->showStep, game.showStep);
        EXPECT_NE(won->counted, CountedHand::None);
        EXPECT_EQ(countedAfterTheWin, std::set<CountedHand> {}) << "a later count was made";
        break;
    case Ending::ByTheHeels:
        EXPECT_EQ(won->startCardRank, 11);
        EXPECT_EQ(won->cardsLaid, 0);
        EXPECT_EQ(s.play.PlayerCardsPlayed + s.play.ComputerCardsPlayed, 0);
        EXPECT_EQ(won->counted, CountedHand::None);
        break;
    }

    // The record moved by this one game: one win, two or three for a skunk of a game of 121.
    const int wins = game.speedGame || loserScore >= 91 ? 1 : loserScore >= 61 ? 2 : 3;
    const engine::StatisticsLoad load = engine::readStatisticsFile(rig.dataFolder());
    ASSERT_EQ(load.source, engine::StatisticsLoad::Source::MainFile);
    const engine::Statistics& read = load.record.statistics;
    EXPECT_EQ(read.PlayerGamesWon, playerWon ? wins : 0);
    EXPECT_EQ(read.ComputerGamesWon, playerWon ? 0 : wins);
    EXPECT_EQ(read.PlayerSkunks, playerWon ? wins - 1 : 0);
    EXPECT_EQ(read.ComputerSkunks, playerWon ? 0 : wins - 1);
    EXPECT_EQ(read.PlayerScoreHistory[0], s.PlayerScore);
    EXPECT_EQ(read.ComputerScoreHistory[0], s.ComputerScore);
    EXPECT_EQ(read.PlayerScoreHistory[1], 0);
    EXPECT_EQ(load.record.gameLengthCode, game.speedGame ? 1 : 0);
    EXPECT_EQ(s.statistics, read);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, WholeGameTest, ::testing::ValuesIn(kWholeGames), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::testing
