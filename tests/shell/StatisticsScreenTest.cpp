// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatisticsScreen.h"

#include "shell/testing/ScreensFixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::shell {
namespace {

using forms::Length;
using forms::Twips;

// Opens the statistics screen the way a player does, through the high scores entry of the main
// window's menu, and checks what then appears. The fixture supplies both windows, the statistics
// in memory, a scriptable random source and services that record which sounds, pictures and suits
// were asked for. Values that steer the screen, such as language, colour set or a scripted roll,
// have to be set before the click, since opening is what reads them. The screen is modal: the main
// window stays disabled until the close box is clicked, so it must be closed before it can be
// opened again.
class StatisticsScreenTest : public fixtures::ScreensFixture, public ::testing::Test
{ };

TEST_F(StatisticsScreenTest, OpensModallyOverThePlayersHandWithTheRecordInMemory)
{
    // Index 0 of each history is shown in row 1 of the screen, whose labels are checked here from
    // 1 to 12.
    services.stats.PlayerScoreHistory[0] = 121;
    services.stats.ComputerScoreHistory[0] = 80;
    services.stats.PlayerBestCountHistory[0] = 16;
    services.stats.ComputerBestCountHistory[0] = 9;
    services.stats.PlayerGamesWon = 2;
    services.stats.PlayerSkunks = 1;

    clickMenuEntry(form1.options.LblHighScores);

    const windows::Form2Statistics& screen = form2.statistics;
    EXPECT_TRUE(form2.visible());
    EXPECT_TRUE(form2.isModal());
    // The disabled main window and the hidden options frame show that the menu gave way to the
    // modal screen.
    EXPECT_FALSE(form1.enabled());
    EXPECT_FALSE(form1.options.FrameOptions.visible());
    EXPECT_TRUE(screen.FrameHighScores.visible());
    // The same form also holds the about and instructions frames, so showing the statistics must
    // leave those two hidden.
    EXPECT_FALSE(form2.about.FrameAbout.visible());
    EXPECT_FALSE(form2.instructions.FrameInstruct.visible());
    EXPECT_EQ(form2.caption(), "Cribbage Scores");
    // Compares the complete list, so an extra or repeated sound would fail as well as a missing
    // one.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBMNU"});

    EXPECT_EQ(screen.LblScorePlyr[1].caption(), "121");
    EXPECT_EQ(screen.LblWinLosePlyr[1].caption(), "Winner");
    EXPECT_EQ(screen.LblHHPlyr[1].caption(), "16");
    EXPECT_EQ(screen.LblHHPC[1].caption(), "9");
    EXPECT_EQ(screen.LblWinLosePC[1].caption(), "Loser");
    EXPECT_EQ(screen.LblScorePC[1].caption(), "80");
    // Row 2 has no game, with both scores at 0, and so shows the undecided word instead of a
    // winner or loser.
    EXPECT_EQ(screen.LblWinLosePC[2].caption(), "Win/Lose");
    EXPECT_TRUE(screen.LblScorePC[12].font().bold);
    EXPECT_EQ(screen.LblWinsTotalPlyrCnt.caption(), "2");
    EXPECT_EQ(screen.LblWinsTotalPCCnt.caption(), "0");
    EXPECT_EQ(screen.LblSkunksPlyrCnt.caption(), "1");
    EXPECT_EQ(screen.LblSkunksPCCnt.caption(), "0");
    EXPECT_EQ(screen.LblWinsTotalPlyr.caption(), "Victories");

    // 5530 twips wide over the 572-pixel hand at 240 + 28 pixels: 4020 + (8580 - 5530) / 2.
    EXPECT_EQ(form2.width(), Length(Twips {5530}));
    // At 15 twips to the pixel, 268 pixels make 4020 twips and 572 pixels make 8580. Half of the
    // 3050 left over is 1525, which gives 5545.
    EXPECT_EQ(form2.left(), Length(Twips {5545}));
    // Centred over 720 pixels: 10800 - 5530 leaves 5270, so the top lies at 2635 twips.
    EXPECT_EQ(form2.top(), Length(Twips {(720 * 15 - 5530) / 2}));
}

TEST_F(StatisticsScreenTest, FrenchShowsItsCaptionAndWords)
{
    state.LanguageIsFrench = true;
    clickMenuEntry(form1.options.LblHighScores);
    EXPECT_EQ(form2.caption(), "Rideror Pointages");
    EXPECT_EQ(form2.statistics.LblWinsTotalPlyr.caption(), "Victoires");
    EXPECT_EQ(form2.statistics.LblWinsTotalPC.caption(), "Victoires");
    // The test stores no score, so the first row carries the French undecided word.
    EXPECT_EQ(form2.statistics.LblWinLosePlyr[1].caption(), "Gagné/Perdu");
}

TEST_F(StatisticsScreenTest, CloseBoxHidesTheScreenAndGivesTheMainWindowBack)
{
    clickMenuEntry(form1.options.LblHighScores);
    // Hovering must come first: it swaps in the second close picture, which makes the return to
    // the first one after the click a real change.
    ASSERT_TRUE(forms::moveMouse(form2.statistics.ImgHideScores));
    EXPECT_EQ(form2.statistics.ImgHideScores.picture(), form1.layout.ImgXoutB.picture());

    ASSERT_TRUE(forms::click(form2.statistics.ImgHideScores));
    EXPECT_FALSE(form2.visible());
    EXPECT_FALSE(form2.isModal());
    EXPECT_FALSE(form2.statistics.FrameHighScores.visible());
    EXPECT_TRUE(form1.enabled());
    EXPECT_EQ(form2.statistics.ImgHideScores.picture(), form1.layout.ImgXoutA.picture());
    // The list accumulates over the whole test: the first sound belongs to opening, the second to
    // closing.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> {"KXBMNU", "KXBZOOMCRD"}));
}

TEST_F(StatisticsScreenTest, CloseBoxReturnsToRestOverTheBoard)
{
    clickMenuEntry(form1.options.LblHighScores);
    ASSERT_TRUE(forms::moveMouse(form2.statistics.ImgHideScores));
    // Moving onto the background picture is what resets the close box; no click is involved and
    // the screen stays open.
    ASSERT_TRUE(forms::moveMouse(form2.statistics.ImgFrameHSBckpic));
    EXPECT_EQ(form2.statistics.ImgHideScores.picture(), form1.layout.ImgXoutA.picture());
}

// One colour set and the two pictures the screen should request for it. The frame is empty
// whenever the board is.
struct ScoreBoardRow
{
    std::string_view name;
    std::string_view colourSet;
    std::string_view board; // "" when nothing loads
    std::string_view frame;
};

// The last two rows cover no colour set and an unlisted one; neither falls back to another set's
// pictures.
constexpr ScoreBoardRow kScoreBoardRows[] = {
    {"Blue", "Blue", "SCRBCKBLU", "SCRBOARDBLU"},
    {"Gold", "Gold", "SCRBCKGOLD", "SCRBOARDGOLD"},
    {"Green", "Green", "SCRBCKGRN", "SCRBOARDGRN"},
    {"Orange", "Orange", "SCRBCKORNG", "SCRBOARDORNG"},
    {"Pink", "Pink", "SCRBCKPINK", "SCRBOARDPINK"},
    {"Purple", "Purple", "SCRBCKPPL", "SCRBOARDPPL"},
    {"White", "White", "SCRBCKWHT", "SCRBOARDWHT"},
    {"NoColourSet", "", "", ""},
    {"OtherColourSet", "Red", "", ""},
};

// ScreensFixture is not itself a GoogleTest class, so TestWithParam can supply the single
// ::testing::Test base here.
class StatisticsBoardTest : public fixtures::ScreensFixture,
                            public ::testing::TestWithParam<ScoreBoardRow>
{ };

TEST_P(StatisticsBoardTest, BoardPicturesFollowTheColourSet)
{
    const ScoreBoardRow& row = GetParam();
    services.colourSet = row.colourSet;
    clickMenuEntry(form1.options.LblHighScores);
    using Request = std::pair<std::string, std::string>;
    if (row.board.empty()) {
        // An unknown set must cause no request at all, not a request with an empty name.
        EXPECT_TRUE(services.pictureRequests.empty());
    } else {
        // Exactly two requests are allowed, the board before the frame.
        EXPECT_EQ(services.pictureRequests,
            (std::vector<Request> {
                {"SBB-pic", std::string(row.board)}, {"SBF-pic", std::string(row.frame)}}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StatisticsBoardTest, ::testing::ValuesIn(kScoreBoardRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// A scripted draw: the roll has `faces` sides and comes up as `face`, and `picture` is the suit
// picture that should result.
struct SuitRow
{
    std::string_view name;
    std::string_view colourSet;
    int faces;
    int face;
    int picture;
};

// Faces count through a set's picture groups in order. Pink has 9-12, 21-28, 33-36 and 41-44, 20
// pictures in all, so face 1 gives 9, face 5 steps over the gap to 21 and face 20 gives 44. White
// uses all 52 pictures, so face and picture are equal.
constexpr SuitRow kSuitRows[] = {
    {"PinkFirst", "Pink", 20, 1, 9},
    {"PinkFifth", "Pink", 20, 5, 21},
    {"PinkLast", "Pink", 20, 20, 44},
    {"BlueNinth", "Blue", 36, 9, 13},
    {"GoldLast", "Gold", 36, 36, 52},
    {"GreenNinth", "Green", 24, 9, 25},
    {"OrangeFifth", "Orange", 16, 5, 25},
    {"PurpleFirst", "Purple", 24, 1, 5},
    {"WhiteAny", "White", 52, 30, 30},
    {"OtherAny", "", 52, 52, 52},
};

class StatisticsSuitTest : public fixtures::ScreensFixture, public ::testing::TestWithParam<SuitRow>
{ };

TEST_P(StatisticsSuitTest, SuitPictureIsDrawnFromTheColourSetsGroups)
{
    const SuitRow& row = GetParam();
    services.colourSet = row.colourSet;
    // Must be queued before the click, because the draw takes place while the screen opens.
    random.pushRoll(row.face, row.faces);
    clickMenuEntry(form1.options.LblHighScores);
    // One opening asks for one suit picture, and the next check confirms that this picture is the
    // one displayed.
    EXPECT_EQ(services.suitsAsked, std::vector<int> {row.picture});
    EXPECT_EQ(form2.statistics.ImgScoreStats.picture(), services.suits.at(row.picture));
    EXPECT_EQ(random.scriptedLeft(), 0U) << "one draw of as many faces as the set has pictures";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StatisticsSuitTest, ::testing::ValuesIn(kSuitRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(StatisticsScreenTest, PinkSuitPictureStaysInItsGroupsWhateverTheDraw)
{
    services.colourSet = "Pink";
    // No roll is scripted here, so the draws come from the fixture's random source. Each pass
    // closes the screen again, since the menu cannot be used while the main window is disabled.
    for (int opening = 0; opening < 40; ++opening) {
        clickMenuEntry(form1.options.LblHighScores);
        ASSERT_TRUE(forms::click(form2.statistics.ImgHideScores));
    }
    for (const int picture : services.suitsAsked) {
        // The four ranges hold 4 + 8 + 4 + 4 = 20 pictures, matching the 20 faces in the Pink rows
        // above.
        const bool inGroups = (picture >= 9 && picture <= 12) || (picture >= 21 && picture <= 28)
            || (picture >= 33 && picture <= 36) || (picture >= 41 && picture <= 44);
        EXPECT_TRUE(inGroups) << picture;
    }
}

} // namespace
} // namespace corvandel::shell
