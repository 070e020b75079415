// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CribOptionsPanel.h"

#include "shell/testing/OptionsFixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::shell {
namespace {

using forms::Length;
using forms::Pixels;
using forms::Twips;

// Drives the cribbage options panel through simulated clicks and direct panel calls, then checks
// three places for the outcome: the shared state, the form's controls, and the calls recorded by
// the fixture's services and sounds. Settings that steer an opening, such as the language, the
// layout and whether a game runs, are put in place before openCribOptions. Refusal, opening and
// game length are table-driven, with one row per case; the remaining tests each walk through a
// single sequence.
class CribOptionsPanelTest : public fixtures::OptionsFixture, public ::testing::Test
{ };

struct RefusalRow
{
    std::string_view name;
    bool french;
    std::string_view text;
};

constexpr RefusalRow kRefusalRows[] = {
    {"English", false, "Game Still Being Played, Cribbage Options Presently Unavailable"},
    {"French", true, "Match En Cours - Options de Rideror Non-Disponible"},
};

class CribOptionsRefusalTest : public fixtures::OptionsFixture,
                               public ::testing::TestWithParam<RefusalRow>
{ };

// The refusal is decided when the panel is asked for, so both the running game and the language
// must be set before openCribOptions.
TEST_P(CribOptionsRefusalTest, PanelIsRefusedDuringAGame)
{
    services.noGameRunning = false;
    state.LanguageIsFrench = GetParam().french;

    openCribOptions();

    EXPECT_FALSE(form1.options.FrameCribOptions.visible());
    // The menu frame has to be hidden too, so a refused request leaves neither frame on show.
    EXPECT_FALSE(form1.options.FrameOptions.visible());
    EXPECT_EQ(services.refusals, std::vector<std::string> {std::string(GetParam().text)});
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBWA"});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CribOptionsRefusalTest, ::testing::ValuesIn(kRefusalRows), [](const auto& info) {
        // GoogleTest takes these names as part of the test's name, so they must be unique and hold
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

struct OpeningRow
{
    std::string_view name;
    bool largeLayout;
    int playAreaWidth;
    int playAreaHeight;
    // The panel is expected 183 pixels left of this: 609 gives 426 in the small layout and 833
    // gives 650 in the large one.
    int boardLeft;
    // Both rows fit (playAreaHeight - 560) / 2: 600 gives 20 and 768 gives 104.
    int panelTop;
    bool highlightsStay;
};

constexpr OpeningRow kOpeningRows[] = {
    {"Small", false, 800, 600, 609, 20, false},
    {"Large", true, 1024, 768, 833, 104, true},
};

class CribOptionsOpeningTest : public fixtures::OptionsFixture,
                               public ::testing::TestWithParam<OpeningRow>
{ };

TEST_P(CribOptionsOpeningTest, PanelOpensBesideTheBoardBetweenGames)
{
    const OpeningRow& row = GetParam();
    services.largeLayout = row.largeLayout;
    form1.table.PicturePobbin.move(
        Pixels {0}, Pixels {0}, Pixels {row.playAreaWidth}, Pixels {row.playAreaHeight});
    form1.table.FrameCribBoard.setLeft(Pixels {row.boardLeft});
    // Locking first makes the enabled checks below meaningful: they pass only if opening the panel
    // unlocks the options again.
    panel.lockGameOptions();

    openCribOptions();

    const windows::Form1Options& options = form1.options;
    EXPECT_TRUE(options.FrameCribOptions.shown());
    EXPECT_FALSE(options.FrameOptions.visible());
    EXPECT_EQ(options.FrameCribOptions.left(), Length(Pixels {row.boardLeft - 183}));
    EXPECT_EQ(options.FrameCribOptions.top(), Length(Pixels {row.panelTop}));
    EXPECT_EQ(form1.table.FrameGameHilites.visible(), row.highlightsStay);
    EXPECT_EQ(form1.table.FrameDeck.left(), form1.table.FramePlayerCards.left());
    // One control from each of three option groups stands for the lock being lifted.
    EXPECT_TRUE(options.LblSpeedGameYN[1].enabled());
    EXPECT_TRUE(options.LblColorNumero[10].enabled());
    EXPECT_TRUE(options.imgCardBack[8].enabled());
    EXPECT_TRUE(services.refusals.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CribOptionsOpeningTest, ::testing::ValuesIn(kOpeningRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(CribOptionsPanelTest, ClosingBringsBackTheHighlightsAndCentresTheDeck)
{
    // This width goes into the centring sum below, so changing it changes the expected left edge
    // of 60.
    form1.table.FrameDeck.setWidth(Pixels {508});
    openCribOptions();

    // A click reports whether the control took it; ASSERT stops the test here, as the checks below
    // mean nothing without it.
    ASSERT_TRUE(forms::click(form1.options.ImgHideCribOptions));

    EXPECT_FALSE(form1.options.FrameCribOptions.visible());
    EXPECT_TRUE(form1.table.FrameGameHilites.visible());
    // (800 - (508 + 171)) / 2 = 60.5, on the even pixel.
    EXPECT_EQ(form1.table.FrameDeck.left(), Length(Pixels {60}));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBHP"});
}

struct LengthRow
{
    std::string_view name;
    // Picks the length label to click: 0 is the game of 121 points and 1 the game of 61.
    int index;
    bool french;
    int boardStyle;
    // The values expected after the click. In these rows a game of 61 goes with skunk off and a
    // game of 121 with skunk on.
    bool speedGame;
    bool skunkOn;
    std::string_view lengthLabel;
    std::string_view boardPicture; // "" when the board keeps its picture
};

// The requested picture's name carries the board style and the length, so style 4 at 61 points
// gives BOARDSPIX4-61; the coloured board at 121 adds a colour. Styles 8 and 11 ask for no
// picture.
constexpr LengthRow kLengthRows[] = {
    {"Game121ColouredBoard", 0, false, 3, false, true, "Game 121 Points", "BOARDSPIX3-121-PINK"},
    {"Game61PlainBoardFrench", 1, true, 4, true, false, "Match 61 Points", "BOARDSPIX4-61"},
    {"ThermometerBoardKeepsItsPicture", 1, false, 8, true, false, "Game 61 Points", ""},
    {"BarBoardKeepsItsPicture", 0, true, 11, false, true, "Match 121 Points", ""},
};

class GameLengthTest : public fixtures::OptionsFixture, public ::testing::TestWithParam<LengthRow>
{ };

TEST_P(GameLengthTest, LengthSetsSkunkLabelAndBoard)
{
    const LengthRow& row = GetParam();
    state.LanguageIsFrench = row.french;
    state.BoardStyle = row.boardStyle;
    // Both settings start at the opposite of the expected result, so a click that changed nothing
    // would fail.
    state.SpeedGame = !row.speedGame;
    state.SkunkOn = !row.skunkOn;
    openCribOptions();

    ASSERT_TRUE(forms::click(form1.options.LblSpeedGameYN[row.index]));

    EXPECT_EQ(state.SpeedGame, row.speedGame);
    EXPECT_EQ(state.SkunkOn, row.skunkOn);
    EXPECT_TRUE(form1.options.LblSpeedGameYN[row.index].font().bold);
    // With two labels, 1 - index is the one not clicked; the pair must behave as a single choice.
    EXPECT_FALSE(form1.options.LblSpeedGameYN[1 - row.index].font().bold);
    EXPECT_EQ(form1.options.LblSkunkYN[0].font().bold, row.skunkOn);
    EXPECT_EQ(form1.options.LblSkunkYN[1].font().bold, !row.skunkOn);
    EXPECT_EQ(form1.layout.LblinfoPts.caption(), row.lengthLabel);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBOPSNEXT"});
    if (row.boardPicture.empty()) {
        EXPECT_TRUE(services.pictureRequests.empty());
    } else {
        // The whole list is compared, so a second or repeated request fails as well.
        EXPECT_EQ(services.pictureRequests,
            (std::vector<std::pair<std::string, std::string>> {
                {"Boardpix", std::string(row.boardPicture)}}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GameLengthTest, ::testing::ValuesIn(kLengthRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(CribOptionsPanelTest, SkunkOnlyChangesInAGameOf121)
{
    openCribOptions();
    ASSERT_TRUE(forms::click(form1.options.LblSpeedGameYN[1]));
    // The label takes the click, yet skunk stays off because the game is now one of 61 points.
    ASSERT_TRUE(forms::click(form1.options.LblSkunkYN[0]));
    EXPECT_FALSE(state.SkunkOn);
    EXPECT_TRUE(form1.options.LblSkunkYN[1].font().bold);

    ASSERT_TRUE(forms::click(form1.options.LblSpeedGameYN[0]));
    // Going back to 121 points turns skunk on by itself, without a click on the skunk labels.
    EXPECT_TRUE(state.SkunkOn);
    ASSERT_TRUE(forms::click(form1.options.LblSkunkYN[1]));
    EXPECT_FALSE(state.SkunkOn);
    EXPECT_TRUE(form1.options.LblSkunkYN[1].font().bold);
    EXPECT_FALSE(form1.options.LblSkunkYN[0].font().bold);
    // Four clicks give three sounds. The two length clicks account for two of them, which leaves
    // one for the two skunk clicks.
    EXPECT_EQ(soundsPlayed().size(), 3U);
}

TEST_F(CribOptionsPanelTest, MarathonLengthRingsTheNumberAndRestartsTheMarathon)
{
    // Both images are shown beforehand so that their disappearance can be put down to the marathon
    // click.
    form1.table.ImgGWP.setVisible(true);
    form1.table.ImgGWC.setVisible(true);
    openCribOptions();

    // The label's index is the marathon length itself. The ring sits 60 twips above and to the
    // left of the number, here at 540 and 5175.
    ASSERT_TRUE(forms::click(form1.options.LblColorNumero[3]));
    EXPECT_TRUE(state.MarathonOn);
    EXPECT_EQ(state.MarathonLength, 3);
    EXPECT_EQ(services.marathonRestarts, 1);
    EXPECT_FALSE(form1.table.ImgGWP.visible());
    EXPECT_FALSE(form1.table.ImgGWC.visible());
    EXPECT_EQ(form1.options.ShapeMarathon.left(), Length(Twips {600 - 60}));
    EXPECT_EQ(form1.options.ShapeMarathon.top(), Length(Twips {5235 - 60}));

    // A length of 1 ends the marathon without a restart: the count stays at 1 and the image shown
    // again here is left alone.
    form1.table.ImgGWP.setVisible(true);
    ASSERT_TRUE(forms::click(form1.options.LblColorNumero[1]));
    EXPECT_FALSE(state.MarathonOn);
    EXPECT_EQ(state.MarathonLength, 1);
    EXPECT_EQ(services.marathonRestarts, 1);
    EXPECT_TRUE(form1.table.ImgGWP.visible());
    EXPECT_EQ(form1.options.ShapeMarathon.left(), Length(Twips {90 - 60}));
}

TEST_F(CribOptionsPanelTest, OptionClicksDuringAGameChangeNothing)
{
    openCribOptions();
    // The game starts after the panel has opened, so it is the check made at click time that is
    // tested, not the refusal to open.
    services.noGameRunning = false;

    for (forms::Control* option :
        std::initializer_list<forms::Control*> {&form1.options.LblSpeedGameYN[1],
            &form1.options.LblSkunkYN[1],
            &form1.options.LblColorNumero[5]}) {
        ASSERT_TRUE(forms::click(*option));
    }

    // These are the starting values, and each click aimed at a different one: 61 points, skunk off
    // and a marathon of 5.
    EXPECT_FALSE(state.SpeedGame);
    EXPECT_TRUE(state.SkunkOn);
    EXPECT_EQ(state.MarathonLength, 1);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_TRUE(services.pictureRequests.empty());
}

TEST_F(CribOptionsPanelTest, LockedOptionsTakeNoClick)
{
    openCribOptions();
    // The lock must follow the opening, since opening enables the options. A locked label refuses
    // the click, whereas one clicked during a game takes it without effect.
    panel.lockGameOptions();

    EXPECT_FALSE(forms::click(form1.options.LblSpeedGameYN[1]));
    EXPECT_FALSE(forms::click(form1.options.LblColorNumero[2]));
    EXPECT_FALSE(state.SpeedGame);
}

TEST_F(CribOptionsPanelTest, SettingsReadAtStartShowInThePanel)
{
    state.SpeedGame = true;
    state.SkunkOn = false;
    state.MarathonLength = 5;
    state.MarathonOn = true;
    state.CardPackName = "DECKTHREE";
    state.LanguageIsFrench = true;

    // Fills in the labels from state alone; the panel is not opened and no option is clicked.
    panel.showSettings();

    const windows::Form1Options& options = form1.options;
    EXPECT_TRUE(options.LblSpeedGameYN[1].font().bold);
    EXPECT_FALSE(options.LblSpeedGameYN[0].font().bold);
    EXPECT_TRUE(options.LblSkunkYN[1].font().bold);
    EXPECT_EQ(form1.layout.LblinfoPts.caption(), "Match 61 Points");
    EXPECT_EQ(options.ShapeMarathon.left(), Length(Twips {1125 - 60}));
    // The pack is stored by name and shown by index: DECKTHREE marks label 3.
    EXPECT_TRUE(options.LblPaquets[3].font().bold);
    EXPECT_FALSE(options.LblPaquets[1].font().bold);
}

} // namespace
} // namespace corvandel::shell
