// SPDX-License-Identifier: GPL-3.0-or-later
// The game window as a player meets it: from the start window, PLAY lays the table out over the
// screen; the options menu opens the crib-options panel, BEGIN starts a game, and the player's
// clicks carry it to its winner and its written record. Screenshots of the table mid-play are
// painted for people to look at.

#include "app/App.h"
#include "app/testing/TablePlay.h"
#include "engine/StatisticsFile.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"
#include "windows/Form2.h"

#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;
using testing::beginFromThePanel;
using testing::playToTheWinner;
using testing::reachTheGameWindow;

struct GameRow
{
    std::string_view name;
    platform::ScreenSize screen;
    int lengthChoice;
    int target;
    int playAreaWidth;
    std::string_view screenshot;
};

constexpr GameRow kGames[] = {
    {"Game121At800x600", {800, 600}, 0, 121, 800, "game-window-800x600.png"},
    {"Game61At1024x768", {1024, 768}, 1, 61, 1024, "game-window-1024x768.png"},
};

class GameWindowPlayTest : public ::testing::TestWithParam<GameRow>
{ };

TEST_P(GameWindowPlayTest, BeginFromTheOptionsPanelAndPlayToTheWinner)
{
    const GameRow& row = GetParam();
    testing::TestApp game({.screen = row.screen, .seed = 7});
    reachTheGameWindow(game);
    ASSERT_EQ(game->form1().table.PicturePobbin.width(),
        forms::Length(forms::Pixels {row.playAreaWidth}));

    beginFromThePanel(game, row.lengthChoice);
    EXPECT_FALSE(game->form1().options.FrameCribOptions.visible());
    EXPECT_FALSE(game->engine().NoGameRunning);

    ASSERT_TRUE(playToTheWinner(game, std::string(row.screenshot)));

    const engine::EngineState& s = game->engine();
    const int winnerScore = s.Winner == common::Side::Player ? s.PlayerScore : s.ComputerScore;
    EXPECT_EQ(winnerScore, row.target);
    game.advance(30s);
    EXPECT_TRUE(game->engine().NoGameRunning);
    // The winner's side has the win (two or three with a skunk), the loser's none.
    const auto record = engine::readStatisticsFile(game.dataFolder()).record;
    const bool playerWon = s.Winner == common::Side::Player;
    EXPECT_GE(playerWon ? record.statistics.PlayerGamesWon : record.statistics.ComputerGamesWon, 1);
    EXPECT_EQ(playerWon ? record.statistics.ComputerGamesWon : record.statistics.PlayerGamesWon, 0);
    EXPECT_EQ(record.isSpeedGame(), row.target == 61);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GameWindowPlayTest, ::testing::ValuesIn(kGames), [](const auto& info) {
        return std::string(info.param.name);
    });

// The player's record 5 to 3 in the main file; the copy in Stats one game older, 4 to 3, with one
// bit flipped so that the computer's wins read 65539, still within range.
void writeFlippedCopyFolder(const std::filesystem::path& folder)
{
    engine::StatisticsRecord record;
    record.statistics.PlayerGamesWon = 5;
    record.statistics.ComputerGamesWon = 3;
    record.statistics.PlayerScoreHistory[0] = 121;
    record.statistics.ComputerScoreHistory[0] = 99;
    ASSERT_TRUE(engine::writeStatisticsFile(folder, record));
    record.statistics.PlayerGamesWon = 4;
    record.statistics.ComputerGamesWon = 3 | (1 << 16);
    const engine::StatisticsBytes copy = engine::encodeStatisticsRecord(record);
    std::ofstream(folder / "Stats" / "QVXcribstats.bin", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(copy.data()), std::streamsize(copy.size()));
}

engine::Statistics statisticsIn(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::decodeStatisticsRecord(bytes).record.statistics;
}

TEST(GameWindowRecordTest, FlippedCopyShowsTheMainFilesWinsAndAWonGameAddsToThem)
{
    // With this seed the scripted player wins 121 to 114: one win, no skunk.
    testing::TestApp game({.screen = {1024, 768}, .seed = 9});
    writeFlippedCopyFolder(game.dataFolder());
    reachTheGameWindow(game);
    windows::Form2Statistics& board = game->form2().statistics;
    testing::chooseFromTheMenu(game, game->form1().options.LblHighScores);
    ASSERT_TRUE(board.FrameHighScores.visible());
    EXPECT_EQ(board.LblWinsTotalPlyrCnt.caption(), "5");
    EXPECT_EQ(board.LblWinsTotalPCCnt.caption(), "3");
    ASSERT_TRUE(forms::click(board.ImgHideScores));

    beginFromThePanel(game, 0);
    ASSERT_TRUE(playToTheWinner(game));
    game.advance(30s);
    ASSERT_EQ(game->engine().Winner, common::Side::Player);
    const engine::Statistics main = statisticsIn(game.dataFolder() / "QVXcribstats.bin");
    EXPECT_EQ(main.PlayerGamesWon, 6);
    EXPECT_EQ(main.ComputerGamesWon, 3);
    EXPECT_EQ(statisticsIn(game.dataFolder() / "Stats" / "QVXcribstats.bin"), main);
}

TEST(GameWindowOptionsTest, CribOptionsAreRefusedDuringAGameAndOfferedAgainAfterIt)
{
    testing::TestApp game({.screen = {1280, 1024}, .seed = 3});
    reachTheGameWindow(game);
    beginFromThePanel(game, 1);
    game.advance(5s);

    windows::Form1Options& options = game->form1().options;
    windows::Form1Table& table = game->form1().table;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    EXPECT_TRUE(options.LblCancelGame.shown());
    ASSERT_TRUE(forms::click(options.LblShowCribOptions));
    EXPECT_FALSE(options.FrameCribOptions.visible());
    EXPECT_EQ(table.Lblinfo2.caption(),
        "Game Still Being Played, Cribbage Options Presently Unavailable");
    EXPECT_TRUE(table.Lblinfo2.visible());

    ASSERT_TRUE(playToTheWinner(game));
    game.advance(30s);
    ASSERT_TRUE(forms::click(options.LblMainOps));
    EXPECT_FALSE(options.LblCancelGame.visible());
    ASSERT_TRUE(forms::click(options.LblShowCribOptions));
    EXPECT_TRUE(options.FrameCribOptions.shown());
    EXPECT_EQ(options.FrameCribOptions.top(), forms::Length(forms::Pixels {104}));
}

} // namespace
} // namespace corvandel::app
