// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a won game: skunk tiers, marathon tallies and markers, the winner's caption and
// picture, the statistics record, and an idle table; nothing for a game nobody won.

#include "engine/GameEnd.h"

#include "engine/StatisticsFile.h"
#include "engine/TableContext.h"
#include "rig/TableRig.h"
#include "support/TempFolder.h"
#include "support/WarningCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::GamePhase;
using namespace forms::literals;

// Runs GameEnd on a state the tests fill in by hand, without playing a game. The helper won sets
// up a finished game, EndOfGame then weighs the win, updates statistics and marathon tallies,
// saves the record and leaves the table idle, and the tests read the outcome from the state, the
// rig's controls and notices, and the files in the rig's data folder. The context refers to the
// state and the rig, and the GameEnd to the context, so the members must keep their order of
// declaration.
class GameEndTest : public ::testing::Test
{
protected:
    engine::EngineState m_state;
    TableRig m_rig {101};
    engine::TableContext m_context {
        m_state, m_rig.form1, m_rig.services(), m_rig.online, m_rig.random, m_rig.dataFolder()};
    engine::GameEnd m_end {m_context};

    // A game of 121 just won in the play.
    void won(Side winner, int playerScore, int computerScore)
    {
        // This phase, the flag and a winner together make a game that is ready to be ended. A test
        // that ends two games has to call won before each EndOfGame.
        m_state.GamePhase = GamePhase::PlayACard;
        m_state.NoGameRunning = true;
        m_state.Winner = winner;
        m_state.PlayerScore = playerScore;
        m_state.ComputerScore = computerScore;
        // A dealer is set so that its return to Side::None at the end can be seen.
        m_state.Dealer = Side::Player;
    }
};

struct SkunkCase
{
    const char* name;
    Side winner;
    // The winner's score is not in the row, because the test derives it from the length of the
    // game.
    int loserScore;
    bool speedGame;
    bool skunkOn;
    int winsAdded;
    // One less than the wins added in every row: a win worth three counts two skunks, a plain win
    // none.
    int skunksAdded;
    const char* message;
};

// The rows at 60 and 61 stand on either side of the limit between three wins and two. The row at
// 91 is a plain win, and the last two show that a short game or the rule switched off gives a
// plain win however low the loser's score is.
constexpr SkunkCase kSkunks[] {
    {"ComputerSkunksAtSeventyFive",
        Side::Computer,
        75,
        false,
        true,
        2,
        1,
        "Skunked - Worth 2 Wins for PC"},
    {"PlayerDoubleSkunksAtFiftyFive",
        Side::Player,
        55,
        false,
        true,
        3,
        2,
        "Skunked - Worth 3 Wins for You"},
    {"SixtyOneIsTheDoubleTier",
        Side::Player,
        61,
        false,
        true,
        2,
        1,
        "Skunked - Worth 2 Wins for You"},
    {"SixtyIsTheTripleTier",
        Side::Computer,
        60,
        false,
        true,
        3,
        2,
        "Skunked - Worth 3 Wins for PC"},
    {"NinetyOneIsASingleWin", Side::Player, 91, false, true, 1, 0, ""},
    {"GameOfSixtyOneHasNoSkunk", Side::Player, 20, true, true, 1, 0, ""},
    {"SkunkRuleOff", Side::Computer, 30, false, false, 1, 0, ""},
};

// GameEndTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in Test a second time.
class GameEndSkunkTest : public GameEndTest, public ::testing::WithParamInterface<SkunkCase>
{ };

TEST_P(GameEndSkunkTest, TheWinIsWeighedByTheLosersScore)
{
    const SkunkCase& row = GetParam();
    m_rig.settings.speedGame = row.speedGame;
    m_rig.settings.skunkOn = row.skunkOn;
    const int target = row.speedGame ? 61 : 121;
    // The winner is given the target score and the loser the row's score. The first row becomes
    // won(Side::Computer, 75, 121).
    won(row.winner,
        row.winner == Side::Player ? target : row.loserScore,
        row.winner == Side::Player ? row.loserScore : target);
    m_end.EndOfGame();

    const engine::Statistics& totals = m_state.statistics;
    const bool player = row.winner == Side::Player;
    EXPECT_EQ(player ? totals.PlayerGamesWon : totals.ComputerGamesWon, row.winsAdded);
    // Each test starts with fresh statistics, so the loser's total must still be 0.
    EXPECT_EQ(player ? totals.ComputerGamesWon : totals.PlayerGamesWon, 0);
    EXPECT_EQ(player ? totals.PlayerSkunks : totals.ComputerSkunks, row.skunksAdded);
    if (row.skunksAdded > 0) {
        EXPECT_EQ(m_rig.table().LblMarathonXmsg.caption(), row.message);
    } else {
        // Without a skunk the caption must still be the text that stood there before the game
        // ended.
        EXPECT_EQ(m_rig.table().LblMarathonXmsg.caption(), "Points will be tabulated here");
    }
    // The record on disk holds the game.
    const engine::StatisticsLoad load = engine::readStatisticsFile(m_rig.dataFolder());
    // Reading the file back and comparing whole totals shows that the save came after the tallies
    // were updated.
    EXPECT_EQ(load.record.statistics, totals);
    // With one game played, its score is the first entry of the history.
    EXPECT_EQ(load.record.statistics.PlayerScoreHistory[0], m_state.PlayerScore);
    // A saved game leaves a second copy of the record in the Stats folder.
    EXPECT_TRUE(std::filesystem::exists(m_rig.dataFolder() / "Stats" / "QVXcribstats.bin"));
    EXPECT_TRUE(m_rig.notices.statisticsNotSavedErrors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, GameEndSkunkTest, ::testing::ValuesIn(kSkunks), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(GameEndTest, LeavesAnIdleTableWithTheWinnerShownAndOnceMoreOffered)
{
    windows::Form1Table& table = m_rig.table();
    // Three of the computer's cards still show in its played row.
    for (int slot = 1; slot <= 3; ++slot) {
        table.ImgCompCardPlayed[slot].setVisible(true);
    }
    // The left edge of the first played card is set to a known value, which the winner's caption
    // and picture must take over below.
    table.ImgCompCardPlayed[1].setLeft(2160_tw);
    won(Side::Computer, 100, 121);
    m_end.EndOfGame();

    EXPECT_EQ(table.LblAnnounceName.caption(), "PC Wins this Game");
    EXPECT_EQ(table.LblAnnouncePts.caption(), "PC 121 - Player 100");
    EXPECT_TRUE(table.LblPtsTotalPC.visible());
    EXPECT_EQ(table.LblPtsTotalPC.width(), forms::Length(3060_tw));
    EXPECT_EQ(table.LblPtsTotalPC.left(), forms::Length(2160_tw));
    EXPECT_EQ(table.LblPtsTotalPC.backColor(), m_rig.pictures.highlightShade);
    // Three cards shown: two caption words and a picture of the third family.
    const std::string& caption = table.LblPtsTotalPC.caption();
    // One dash means two words, the number that goes with three cards shown.
    EXPECT_EQ(std::count(caption.begin(), caption.end(), '-'), 1);
    ASSERT_FALSE(m_rig.pictures.pictureRequests.empty());
    EXPECT_EQ(m_rig.pictures.pictureRequests.back().first, "WinnerPixPC");
    // A search from the back that may only match at position 0 is a test for a prefix. The rest of
    // the picture's name is left open.
    EXPECT_EQ(m_rig.pictures.pictureRequests.back().second.rfind("WIN3MSGENG", 0), 0U);
    EXPECT_TRUE(table.ImgWinPC.visible());
    EXPECT_EQ(table.ImgWinPC.left(), table.LblPtsTotalPC.left());

    EXPECT_TRUE(table.LblNewGame.visible());
    EXPECT_TRUE(table.ImgNewGame.visible());
    EXPECT_TRUE(table.FramePCCards.enabled());
    EXPECT_TRUE(m_state.NoGameRunning);
    EXPECT_EQ(m_state.GamePhase, GamePhase::None);
    EXPECT_EQ(m_state.Dealer, Side::None);
    EXPECT_TRUE(m_rig.options.cribOptionsEnabled);
    EXPECT_TRUE(m_rig.form1.enabled());
    // The end sound must come first, and any of the six will do.
    const std::string endSound = m_rig.sound.sounds.front();
    EXPECT_TRUE(endSound == "KXBENDT1" || endSound == "KXBFO2CRWD" || endSound == "KXBFO4CRWD"
        || endSound == "KXBWINNER1" || endSound == "KXBWINNER2" || endSound == "KXBSCHEER2");
}

// Everything is as after a won game except that no winner is set, so the winner alone must decide
// whether the end runs.
TEST_F(GameEndTest, DoesNothingUnlessASideHasWon)
{
    m_state.GamePhase = GamePhase::PlayACard;
    m_state.NoGameRunning = true;
    m_state.PlayerScore = 50;
    m_end.EndOfGame();
    EXPECT_TRUE(m_rig.sound.sounds.empty());
    EXPECT_EQ(m_state.statistics, engine::Statistics {});
    EXPECT_FALSE(std::filesystem::exists(m_rig.dataFolder() / "QVXcribstats.bin"));
    EXPECT_EQ(m_state.GamePhase, GamePhase::PlayACard);
    EXPECT_FALSE(m_rig.table().LblNewGame.visible());
}

// A disk that filled after the start: the device that is always full stands where the record's
// new file is written.
TEST_F(GameEndTest, FailedSaveIsToldAndTheEndGoesOnAsAfterASave)
{
    const std::filesystem::path newFile = m_rig.dataFolder() / "QVXcribstats.bin.new";
    // On Linux, opening /dev/full works but each write to it fails for lack of space. The link
    // makes the save fail while writing the new file, after it was opened.
    std::filesystem::create_symlink("/dev/full", newFile);
    won(Side::Computer, 100, 121);
    m_end.EndOfGame();

    // Comparing with a list of one entry checks both the reason and that the failure was told only
    // once.
    EXPECT_EQ(m_rig.notices.statisticsNotSavedErrors,
        std::vector {std::make_error_code(std::errc::no_space_on_device)});
    // The record's own name must not appear, since the new file never became complete.
    EXPECT_FALSE(std::filesystem::exists(m_rig.dataFolder() / "QVXcribstats.bin"));
    // The game counts in memory although it could not be saved.
    EXPECT_EQ(m_state.statistics.ComputerGamesWon, 1);
    EXPECT_EQ(m_rig.table().LblAnnounceName.caption(), "PC Wins this Game");
    EXPECT_TRUE(m_rig.table().LblNewGame.visible());
    EXPECT_TRUE(m_rig.form1.enabled());
}

// What stands where the spare copy goes, so that only the copy cannot be written.
struct CopyFailureRow
{
    const char* name;
    bool statsIsAFile; // else the copy's name is a folder
    std::errc reason;
};

void PrintTo(const CopyFailureRow& row, std::ostream* out)
{
    *out << row.name;
}

// A plain file named Stats can't hold other files, and a folder can't be written as a file, so the
// two rows must report different reasons.
constexpr CopyFailureRow kCopyFailures[] = {
    {"StatsIsAPlainFile", true, std::errc::not_a_directory},
    {"CopyNameIsAFolder", false, std::errc::is_a_directory},
};

class GameEndCopyFailureTest : public GameEndTest,
                               public ::testing::WithParamInterface<CopyFailureRow>
{ };

TEST_P(GameEndCopyFailureTest, GameIsSavedAndTheLostCopyLoggedOnce)
{
    const CopyFailureRow& row = GetParam();
    const std::filesystem::path stats = m_rig.dataFolder() / "Stats";
    if (row.statsIsAFile) {
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(stats) << "not a folder";
    } else {
        std::filesystem::create_directories(stats / "QVXcribstats.bin");
    }
    // Made before the first game ends, so that it sees the warnings of both.
    const WarningCapture capture;
    won(Side::Player, 121, 100);
    m_end.EndOfGame();
    // A second game with the same obstacle in place shows what is repeated and what is not: the
    // notice comes for each game, the log line once.
    won(Side::Computer, 105, 121);
    m_end.EndOfGame();

    EXPECT_TRUE(m_rig.notices.statisticsNotSavedErrors.empty());
    EXPECT_EQ(m_rig.notices.statisticsCopyNotSavedErrors,
        std::vector(2, std::make_error_code(row.reason)));
    EXPECT_EQ(capture.countHolding("spare copy"), 1);
    // The main record is decoded here straight from its bytes, so these checks can't be met by
    // some other copy that a reading function might use.
    const std::string bytes = fileText(m_rig.dataFolder() / "QVXcribstats.bin");
    const engine::StatisticsRecord saved =
        engine::decodeStatisticsRecord(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
            .record;
    EXPECT_EQ(saved.statistics.PlayerGamesWon, 1);
    EXPECT_EQ(saved.statistics.ComputerGamesWon, 1);
    EXPECT_EQ(engine::readStatisticsFile(m_rig.dataFolder()).record.statistics, m_state.statistics);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, GameEndCopyFailureTest, ::testing::ValuesIn(kCopyFailures), [](const auto& info) {
        return std::string(info.param.name);
    });

// The second call comes without a new won, so it must find the game already ended; otherwise the
// win would be counted twice.
TEST_F(GameEndTest, RunsOnceForAGame)
{
    won(Side::Player, 121, 100);
    m_end.EndOfGame();
    m_end.EndOfGame();
    EXPECT_EQ(m_state.statistics.PlayerGamesWon, 1);
}

// Each row gives the tallies before the game and where things stand after it. The first two rows
// reach the marathon's length, and the third stays at 1 + 1 = 2 of 5.
struct MarathonEndCase
{
    const char* name;
    int length;
    int playerWinsBefore;
    int computerWinsBefore;
    Side winner;
    int loserScore;
    bool ends;
    int markerLeft; // of the winner's marker after the game
    const char* message;
};

constexpr MarathonEndCase kMarathons[] {
    {"DoubleWinEndsAMarathonOfThree",
        3,
        2,
        0,
        Side::Player,
        70,
        true,
        860,
        "You Won the 3 Game Marathon"},
    {"TripleWinIsCappedAtTen",
        10,
        0,
        9,
        Side::Computer,
        40,
        true,
        2250,
        "PC Wins the 10 Game Marathon"},
    {"SingleWinGoesOn", 5, 1, 1, Side::Computer, 100, false, 400, ""},
};

class GameEndMarathonTest : public GameEndTest,
                            public ::testing::WithParamInterface<MarathonEndCase>
{ };

TEST_P(GameEndMarathonTest, MarathonWinsAddUpAndEndTheMarathon)
{
    const MarathonEndCase& row = GetParam();
    m_rig.settings.marathonOn = true;
    m_rig.settings.marathonLength = row.length;
    m_state.PlayerMarathonWins = row.playerWinsBefore;
    m_state.ComputerMarathonWins = row.computerWinsBefore;
    const bool player = row.winner == Side::Player;
    won(row.winner, player ? 121 : row.loserScore, player ? row.loserScore : 121);
    m_end.EndOfGame();

    const forms::Image& marker = player ? m_rig.table().ImgGWP : m_rig.table().ImgGWC;
    EXPECT_TRUE(marker.visible());
    EXPECT_EQ(marker.left(), forms::Length(forms::Twips {row.markerLeft}));
    // Each side's marker has its own row on this board, the player's at 8000 twips and the
    // computer's 180 lower.
    EXPECT_EQ(marker.top(), forms::Length(forms::Twips {player ? 8000 : 8180}));
    EXPECT_EQ(m_state.MarathonFinished, row.ends);
    const engine::StatisticsLoad load = engine::readStatisticsFile(m_rig.dataFolder());
    EXPECT_EQ(load.record.marathonCode, 1);
    EXPECT_EQ(load.record.MarathonLength, row.length);
    if (row.ends) {
        EXPECT_EQ(m_rig.table().LblMarathonXmsg.caption(), row.message);
        // A finished marathon clears both tallies at once, while the marker checked above still
        // stands at the place it was won with.
        EXPECT_EQ(m_state.PlayerMarathonWins, 0);
        EXPECT_EQ(m_state.ComputerMarathonWins, 0);
        // The record on disk must hold the cleared tallies too, so the clearing has to come before
        // the save.
        EXPECT_EQ(load.record.PlayerMarathonWins, 0);
        EXPECT_EQ(load.record.ComputerMarathonWins, 0);
    } else {
        // The one row that goes on is won by the computer. A row where the player wins without
        // ending the marathon would need its own check here.
        EXPECT_EQ(load.record.ComputerMarathonWins, row.computerWinsBefore + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Marathons, GameEndMarathonTest, ::testing::ValuesIn(kMarathons), [](const auto& info) {
        return std::string(info.param.name);
    });

// Calls the placing of the markers directly, with no game ended, so the tallies set here are the
// ones it works from.
TEST_F(GameEndTest, ThermometerBoardMarkersClimbInTheColumnsOfTheBulbs)
{
    m_rig.settings.marathonOn = true;
    m_rig.settings.boardStyle = 8;
    // The bulb is moved to a known place to show that the marker follows it: 1800 - 60 gives the
    // expected left of 1740.
    m_rig.table().ImgBulbPlyr.setLeft(1800_tw);
    m_state.PlayerMarathonWins = 3;
    m_state.ComputerMarathonWins = 1;
    m_end.PlaceMarathonMarkers();
    EXPECT_EQ(m_rig.table().ImgGWP.left(), forms::Length(1740_tw));
    EXPECT_EQ(m_rig.table().ImgGWP.top(), forms::Length(3570_tw));
    EXPECT_EQ(m_rig.table().ImgGWC.left(), forms::Length(700_tw));
    EXPECT_EQ(m_rig.table().ImgGWC.top(), forms::Length(3120_tw));
}

} // namespace
} // namespace corvandel::testing
