// SPDX-License-Identifier: GPL-3.0-or-later
// Points onto the board: the score stops at the target, the pegs leap-frog along their track, the
// thermometer and bars follow, and the title and winner label show the result.

#include "engine/PegBoard.h"

#include "engine/PegHoleTable.h"
#include "engine/TableContext.h"
#include "rig/TableRig.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using common::Side;
using namespace forms::literals;

// Feeds points to a PegBoard through NewPointsNow and reads the result from the engine state and
// from the controls of the rig's form. The board works on the fixture's own m_state, not on the
// state inside the rig, so a test starts without the rig's game flow. Members are built in the
// order of declaration: the context refers to the state and the rig, and the board to the context,
// so that order must stay. The parameterised fixtures below reuse this setup with other settings.
class PegBoardTest : public ::testing::Test
{
protected:
    engine::EngineState m_state;
    TableRig m_rig {91};
    engine::TableContext m_context {
        m_state, m_rig.form1, m_rig.services(), m_rig.online, m_rig.random, m_rig.dataFolder()};
    engine::PegBoard m_board {m_context};

    void SetUp() override
    {
        m_state.NoGameRunning = false;
        // The first dealer decides the tracks: with the computer dealing first, it pegs on track
        // one and the player on track two. The expected places in these tests depend on this.
        m_state.FirstDealer = Side::Computer;
    }
    forms::Rect place(const forms::Image& peg) const { return peg.rect(); }
    // Takes width and height from the peg itself, so a comparison with place() can fail only on
    // left or top.
    forms::Rect at(int left, int top, const forms::Image& peg) const
    {
        return {forms::Twips {left}, forms::Twips {top}, peg.width(), peg.height()};
    }
};

TEST_F(PegBoardTest, PegsLeapFrogOneAnother)
{
    windows::Form1Table& table = m_rig.table();
    // The player is on the second track: first points move peg 1 to the score.
    m_board.NewPointsNow(Side::Player, 4);
    EXPECT_EQ(m_state.PlayerPeg1Hole, 4);
    EXPECT_EQ(m_state.PlayerPeg2Hole, 0);
    EXPECT_EQ(place(table.ImgPeg1Player), at(450, 6560, table.ImgPeg1Player));
    const forms::Rect peg2Start = place(table.ImgPeg2Player);
    // Second points: peg 2 jumps ahead of peg 1.
    m_board.NewPointsNow(Side::Player, 3);
    EXPECT_EQ(m_state.PlayerPeg2Hole, 7);
    EXPECT_EQ(m_state.PlayerPeg1Hole, 4);
    EXPECT_EQ(place(table.ImgPeg2Player), at(450, 6020, table.ImgPeg2Player));
    EXPECT_NE(place(table.ImgPeg2Player), peg2Start);
    // Third: peg 1 jumps ahead again, peg 2 stays.
    m_board.NewPointsNow(Side::Player, 2);
    EXPECT_EQ(m_state.PlayerPeg1Hole, 9);
    EXPECT_EQ(m_state.PlayerPeg2Hole, 7);
    EXPECT_EQ(place(table.ImgPeg2Player), at(450, 6020, table.ImgPeg2Player));
    EXPECT_EQ(m_state.PlayerScore, 9);
    EXPECT_EQ(table.LblOnBoardPtsPyr.caption(), "9");
    EXPECT_EQ(table.LblPeriodTtl2.caption(),
        "Corvandel Cribbage - Player Points = 9 - Computer Points = 0");
    // One sound for each of the three awards.
    EXPECT_EQ(
        m_rig.sound.sounds, (std::vector<std::string> {"KXBSPASS2", "KXBSPASS2", "KXBSPASS2"}));
    EXPECT_EQ(m_state.PendingPoints, 0);
}

TEST_F(PegBoardTest, OneHundredNineteenAndFiveWinsAtOneHundredTwentyOne)
{
    windows::Form1Table& table = m_rig.table();
    m_board.NewPointsNow(Side::Player, 119);
    m_board.NewPointsNow(Side::Computer, 80);
    // 119 + 5 would be 124, but the score stops at 121. Reaching that target also names the winner
    // and sets NoGameRunning, which SetUp had cleared.
    m_board.NewPointsNow(Side::Player, 5);
    EXPECT_EQ(m_state.PlayerScore, 121);
    EXPECT_EQ(m_state.Winner, Side::Player);
    EXPECT_TRUE(m_state.NoGameRunning);
    EXPECT_EQ(table.LblPeriodTtl2.caption(),
        "Corvandel Cribbage - Winner = PLAYER, Points = 121 - Computer Points = 80");
    EXPECT_TRUE(table.LblWinner.visible());
    EXPECT_EQ(table.LblWinner.left(), forms::Length(740_tw));
    EXPECT_EQ(table.LblWinner.top(), forms::Length(1020_tw));
    EXPECT_EQ(table.ImgThermoPlyr.top(), forms::Length(0_tw));
    // The player is on the second track: its bar rises to the finish.
    EXPECT_EQ(table.Label29Nine.top(), forms::Length(4000_tw));
    // Peg 1 stands at 119; the second points move peg 2, to the finish hole.
    EXPECT_EQ(place(table.ImgPeg2Player), at(1200, 820, table.ImgPeg2Player));
    EXPECT_EQ(place(table.ImgPeg1Player), at(1330, 1440, table.ImgPeg1Player));
}

struct ShortGameCase
{
    const char* name;
    int score;
    // The hole is twice the score, held to the finish: 30 gives 60, while 61 would give 122 and
    // stands at 121.
    int hole;
};

constexpr ShortGameCase kShortGames[] {
    {"ThirtyStandsAtSixty", 30, 60},
    {"TenStandsAtTwenty", 10, 20},
    {"SixtyOneStandsAtTheFinish", 61, 121},
    {"SeventyStopsAtTheFinish", 70, 121},
};

// Adds only WithParamInterface, because PegBoardTest already derives from Test and TestWithParam
// would bring in a second Test base.
class PegBoardShortGameTest : public PegBoardTest,
                              public ::testing::WithParamInterface<ShortGameCase>
{ };

TEST_P(PegBoardShortGameTest, AGameOfSixtyOneRunsTheBoardAtTwiceTheScore)
{
    const ShortGameCase& row = GetParam();
    m_rig.settings.speedGame = true;
    m_board.NewPointsNow(Side::Computer, row.score);
    // The expected places come from the hole table itself, so this test checks the doubling of the
    // score and not the coordinates.
    const engine::PegHoleRow hole = engine::PegHoleTable(engine::Track::TrackOne, row.hole, 1);
    const forms::Image& peg = m_rig.table().ImgPeg1Com;
    EXPECT_EQ(place(peg), at(hole.pegLeft, hole.pegTop, peg));
    EXPECT_EQ(m_rig.table().ImgThermoPC.top().twips().value, hole.thermometerTop);
    EXPECT_EQ(m_rig.table().Labe29Two.top().twips().value, hole.barTop);
    // A score of 70 is cut to 61, the target of the short game, and wins just as an exact 61 does.
    // Scores of 10 and 30 leave the winner at None.
    EXPECT_EQ(m_state.ComputerScore, std::min(row.score, 61));
    EXPECT_EQ(m_state.Winner, row.score >= 61 ? Side::Computer : Side::None);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, PegBoardShortGameTest, ::testing::ValuesIn(kShortGames), [](const auto& info) {
        // The name becomes part of the test's name, so it must be unique in its table and hold
        // only letters, digits or underscores.
        return std::string(info.param.name);
    });

struct BoardFiveCase
{
    const char* name;
    bool speedGame;
    int score;
    int left;
    int top;
};

// The short game rows repeat the places of the long ones at half the score: 10 lands where 20
// does, 25 where 50 does and 20 where 40 does.
constexpr BoardFiveCase kBoardFive[] {
    {"TwentyUpTheLeft", false, 20, 460, 3840},
    {"FiftyDownTheRight", false, 50, 1950, 1920},
    {"FortyInTheTurn", false, 40, 1090, 420},
    {"ShortGameTen", true, 10, 460, 3840},
    {"ShortGameTwentyFive", true, 25, 1950, 1920},
    {"ShortGameTwenty", true, 20, 1090, 420},
};

class PegBoardStyleFiveTest : public PegBoardTest,
                              public ::testing::WithParamInterface<BoardFiveCase>
{ };

TEST_P(PegBoardStyleFiveTest, TheSecondTrackOfBoardFiveStandsApart)
{
    const BoardFiveCase& row = GetParam();
    // The settings change after the board was built, so the style and game length have to be
    // looked up when points arrive, not kept from construction.
    m_rig.settings.boardStyle = 5;
    m_rig.settings.speedGame = row.speedGame;
    // The computer dealt first: the player pegs on the second track.
    m_board.NewPointsNow(Side::Player, row.score);
    const forms::Image& peg = m_rig.table().ImgPeg1Player;
    EXPECT_EQ(place(peg), at(row.left, row.top, peg));
}

INSTANTIATE_TEST_SUITE_P(
    Holes, PegBoardStyleFiveTest, ::testing::ValuesIn(kBoardFive), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(PegBoardTest, BarBoardsPaintEachTrackInItsSidesPegColour)
{
    m_rig.layout.playerStore = forms::Colour {2, 83, 251};
    m_rig.layout.computerStore = forms::Colour {40, 187, 5};
    // Only the player scores, yet both bars must take their colours. Labe29Two belongs to track
    // one, here the computer's, and Label29Nine to track two.
    m_board.NewPointsNow(Side::Player, 12);
    EXPECT_EQ(m_rig.table().Labe29Two.backColor(), m_rig.layout.computerStore);
    EXPECT_EQ(m_rig.table().Label29Nine.backColor(), m_rig.layout.playerStore);
}

} // namespace
} // namespace corvandel::testing
