// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/PlayStart.h"

#include "layout/testing/GameWindowFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace corvandel::layout {
namespace {

using forms::Pixels;

// A control's corner in whole pixels, comparable as one value so that a failed check shows both
// coordinates.
struct Place
{
    int left;
    int top;
    bool operator==(const Place&) const = default;
};

Place placeOf(const forms::Control& control)
{
    return {control.left().pixels().value, control.top().pixels().value};
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Place; without it
// a failure would print raw bytes.
void PrintTo(const Place& place, std::ostream* out)
{
    *out << "(" << place.left << ", " << place.top << ")";
}

// The expected layout for one screen. Places after playArea are measured inside the play area: the
// 1920 x 1080 row moves that area to 448, 156 but repeats the numbers of the 1024 x 768 row for
// the controls in it.
struct PlayRow
{
    std::string_view name;
    platform::ScreenSize screen;
    Place playArea;
    int playAreaWidth;
    int playAreaHeight;
    Place board;
    Place panel;
    Place highlights;
    Place computerHand;
    Place playerHand;
    Place deck;
    Place bottomBar;
    Place statusLine;
    int statusLineWidth;
    Place gameLength;
    Place rightBar;
    int rightBarHeight;
    Place computerChip;
    Place playerChip;
};

// The places the game window's table gives for each play area; hands 28.5 and 140.5 pixels
// from the left lie on the even pixel.
constexpr PlayRow kPlayRows[] = {
    {"Screen800x600",
        {800, 600},
        {0, 0},
        800,
        600,
        {609, 20},
        {426, 20},
        {609, 412},
        {28, 20},
        {28, 307},
        {28, 228},
        {0, 580},
        {28, 584},
        744,
        {640, 583},
        {780, 20},
        560,
        {4, 149},
        {4, 451}},
    {"Screen1024x768",
        {1024, 768},
        {0, 0},
        1024,
        768,
        {833, 20},
        {650, 104},
        {833, 580},
        {140, 20},
        {140, 475},
        {140, 312},
        {0, 748},
        {28, 752},
        968,
        {864, 751},
        {1004, 20},
        728,
        {4, 149},
        {4, 619}},
    {"Desktop1920x1080",
        {1920, 1080},
        {448, 156},
        1024,
        768,
        {833, 20},
        {650, 104},
        {833, 580},
        {140, 20},
        {140, 475},
        {140, 312},
        {0, 748},
        {28, 752},
        968,
        {864, 751},
        {1004, 20},
        728,
        {4, 149},
        {4, 619}},
};

// The screen has to be known when the fixture is built, so it is taken from the row in the
// constructor. This works because GoogleTest sets the parameter before it creates the test object.
class PlayLayoutTest : public fixtures::GameWindowFixture, public ::testing::TestWithParam<PlayRow>
{
protected:
    PlayLayoutTest()
        : GameWindowFixture(GetParam().screen)
    { }
};

// Pressing PLAY is the one action here; all checks after it read the places that the layout gave
// to the controls.
TEST_P(PlayLayoutTest, PlayLaysTheGameWindowOutOverTheScreen)
{
    const PlayRow& row = GetParam();
    // Checked before PLAY so that the later check for a full screen window proves a change.
    ASSERT_FALSE(form1.fullScreen()) << "the start window stands in the middle of the screen";
    pressPlay();

    const windows::Form1Table& table = form1.table;
    // The window covers the whole screen even when the play area is smaller: at 1920 x 1080 the
    // area stays 1024 x 768 and is centred, (1920 - 1024) / 2 = 448 from the left.
    EXPECT_EQ(form1.rect(),
        (forms::Rect {
            Pixels {0}, Pixels {0}, Pixels {row.screen.widthPx}, Pixels {row.screen.heightPx}}));
    // Above the desktop's panels.
    EXPECT_TRUE(form1.fullScreen());
    EXPECT_EQ(placeOf(table.PicturePobbin), row.playArea);
    EXPECT_EQ(table.PicturePobbin.width(), forms::Length(Pixels {row.playAreaWidth}));
    EXPECT_EQ(table.PicturePobbin.height(), forms::Length(Pixels {row.playAreaHeight}));
    EXPECT_TRUE(table.PicturePobbin.shown());
    EXPECT_EQ(placeOf(table.FrameCribBoard), row.board);
    EXPECT_EQ(placeOf(form1.options.FrameCribOptions), row.panel);
    EXPECT_EQ(placeOf(table.FrameGameHilites), row.highlights);
    EXPECT_EQ(placeOf(table.FramePCCards), row.computerHand);
    EXPECT_EQ(placeOf(table.FramePlayerCards), row.playerHand);
    EXPECT_EQ(placeOf(table.FrameDeck), row.deck);
    // This width is the same for all the screens in the table, so it is not a column of the rows.
    EXPECT_EQ(table.FrameDeck.width(), forms::Length(Pixels {508}));
    EXPECT_EQ(placeOf(form1.layout.ImgBottom2), row.bottomBar);
    EXPECT_EQ(form1.layout.ImgBottom2.width(), forms::Length(Pixels {row.playAreaWidth}));
    EXPECT_EQ(placeOf(table.Lblinfo2), row.statusLine);
    // The line keeps 28 pixels free at both ends: 800 - 56 = 744 and 1024 - 56 = 968.
    EXPECT_EQ(table.Lblinfo2.width(), forms::Length(Pixels {row.statusLineWidth}));
    EXPECT_EQ(placeOf(form1.layout.LblinfoPts), row.gameLength);
    EXPECT_EQ(placeOf(form1.layout.ImgRight2), row.rightBar);
    // The bar starts at 20 and ends 20 above the lower edge, where the bottom bar begins: 600 - 40
    // = 560.
    EXPECT_EQ(form1.layout.ImgRight2.height(), forms::Length(Pixels {row.rightBarHeight}));
    EXPECT_EQ(placeOf(table.ImgColorPC), row.computerChip);
    EXPECT_EQ(placeOf(table.ImgColorPlyr), row.playerChip);
    // Measured from the right edge of the play area and not of the screen: 784 for a width of 800,
    // 1008 for 1024.
    EXPECT_EQ(form1.layout.ImgCloseWndw2.left(), forms::Length(Pixels {row.playAreaWidth - 16}));
    EXPECT_EQ(table.FrameGameHilites.width(), forms::Length(Pixels {171}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayLayoutTest, ::testing::ValuesIn(kPlayRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// For tests of what PLAY does apart from positions; one screen size is enough for them.
class PlayStartTest : public fixtures::GameWindowFixture, public ::testing::Test
{
protected:
    PlayStartTest()
        : GameWindowFixture({1280, 1024})
    { }
};

TEST_F(PlayStartTest, StartWindowGivesWayToTheGameWindow)
{
    // The two sides get separate picture objects, so that a mix-up of left and right can be
    // noticed below.
    form1.start.ImgRight.setPicture(fixtures::blankPicture());
    form1.start.ImgLeft.setPicture(fixtures::blankPicture());
    // Whatever of the start window shows, PLAY hides it.
    for (forms::Control* shown : std::initializer_list<forms::Control*> {
             &form1.start.ImgLeft, &form1.start.ImgBolt1, &form1.start.Lblinfo}) {
        // These are made visible first because a control that was hidden all along would pass the
        // checks without PLAY doing anything.
        shown->setVisible(true);
    }
    pressPlay();

    EXPECT_EQ(layout.state().MainWindowMode, "Play");
    EXPECT_FALSE(form1.start.LblLtsPlay.visible());
    EXPECT_FALSE(form1.start.ImgLtsPlay.visible());
    EXPECT_FALSE(form1.start.Frame1.visible());
    EXPECT_FALSE(form1.start.Lbl1Right.visible());
    EXPECT_FALSE(form1.start.PicTopBrdr.visible());
    EXPECT_FALSE(form1.start.ImgBottom.visible());
    EXPECT_FALSE(form1.start.ImgLeft.visible());
    EXPECT_FALSE(form1.start.ImgBolt1.visible());
    EXPECT_FALSE(form1.start.ImgBolt2.visible());
    EXPECT_FALSE(form1.start.Lblinfo.visible());
    // This and the next check guard the two comparisons after them, which would also hold if both
    // pictures were null or the same object.
    ASSERT_NE(form1.start.ImgRight.picture(), nullptr);
    ASSERT_NE(form1.start.ImgLeft.picture(), form1.start.ImgRight.picture());
    // The game window's side bars share the start window's picture objects; the comparison is by
    // pointer, not by content.
    EXPECT_EQ(form1.layout.ImgRight2.picture(), form1.start.ImgRight.picture());
    EXPECT_EQ(form1.layout.ImgLeft2.picture(), form1.start.ImgLeft.picture());
    EXPECT_FALSE(form1.options.FrameOptions.visible());
    EXPECT_TRUE(table().FramePCCards.shown());
    EXPECT_TRUE(table().FramePlayerCards.shown());
    EXPECT_TRUE(table().FrameDeck.shown());
    // Exactly one stop: neither a forgotten glow nor a second stop would pass.
    EXPECT_EQ(services.glowStops, 1);
    // The PLAY label is hidden by now, so a second click is refused and the game cannot be started
    // twice.
    EXPECT_FALSE(forms::click(form1.start.LblLtsPlay));
}

// After PLAY the backdrop form is hidden and disabled, and its image has become the picture of the
// main window.
TEST_F(PlayStartTest, BackdropHandsItsImageToTheMainWindow)
{
    pressPlay();

    EXPECT_FALSE(form3.visible());
    EXPECT_FALSE(form3.enabled());
    // A fatal check, since the next line reads the size through this pointer.
    ASSERT_NE(form1.picture(), nullptr);
    // The image has the size of the whole screen, not of the play area.
    EXPECT_EQ(form1.picture()->size(), (forms::Size {Pixels {1280}, Pixels {1024}}));
    EXPECT_EQ(layout.state().SplashBackdropFlag, "");
    EXPECT_EQ(layout.state().BackdropOn, "ON");
}

// One chosen back must reach the deck, the computer's six cards and the four hand cards of both
// sides.
TEST_F(PlayStartTest, CardBacksOfTheChosenBackCoverTheTable)
{
    pressPlay();

    // The test chooses no back itself, so 3 is what the fixture starts with; a different default
    // there would have to be followed here.
    const forms::PicturePtr& back = form1.options.imgCardBack[3].picture();
    EXPECT_EQ(table().imgDeckBackPlayer.picture(), back);
    EXPECT_EQ(table().imgDeckBackPC.picture(), back);
    for (int card = 1; card <= 6; ++card) {
        EXPECT_EQ(table().ImgCompBack[card].picture(), back);
        EXPECT_TRUE(table().ImgCompBack[card].visible());
    }
    for (int card = 1; card <= 4; ++card) {
        EXPECT_EQ(table().ImgHandCardPlyr[card].picture(), back);
        EXPECT_EQ(table().ImgHandCardPC[card].picture(), back);
    }
    // The crib uses a picture from another form's bank, picked with the same number 3 as the card
    // back.
    EXPECT_EQ(table().ImgCribPyr.picture(), frmPeriod.bank.ImgCribPix[3].picture());
}

TEST_F(PlayStartTest, WithoutACardBackPlayDrawsOne)
{
    // Zero stands for no back chosen, which makes PLAY draw one of eight.
    services.cardBack = 0;
    random.pushRoll(6, 8);
    pressPlay();

    // The drawn number is stored back in the services, so later uses see the same back as the
    // table.
    EXPECT_EQ(services.cardBack, 6);
    EXPECT_EQ(table().ImgHandCardPC[2].picture(), form1.options.imgCardBack[6].picture());
}

// One pair of colours is followed through the state, the pegs, the chips, the bulbs, the bars and
// the stored colour values.
TEST_F(PlayStartTest, PegColoursContrastAndColourBothSides)
{
    // Player colour 6 with the draw 4 gives the computer yellow (8).
    pressPlay(6, 4);

    EXPECT_EQ(layout.state().PlayerPegColour, 6);
    // Colour 6 allows 1, 2, 5, 7 and 8. The fourth draw gives 8 and not 7, so draws do not follow
    // the numeric order of the allowed colours.
    EXPECT_EQ(layout.state().ComputerPegColour, 8);
    EXPECT_EQ(table().ImgPeg1Player.picture(), form1.options.ImgPegChoix[6].picture());
    EXPECT_EQ(table().ImgColorPlyr.picture(), form1.options.ImgPegChoix[6].picture());
    // The computer's controls take their picture from the same list as the player's, at index 8
    // instead of 6.
    EXPECT_EQ(table().ImgOnBoardPC.picture(), form1.options.ImgPegChoix[8].picture());
    EXPECT_EQ(table().ImgBulbPC.picture(), services.bulbs.at(8));
    EXPECT_EQ(table().ImgThermoPlyr.picture(), services.bars.at(6));
    // The stored values are the table colours for 6 and 8, as PegColourTable gives them.
    EXPECT_EQ(layout.state().PegColourStorePlayer, forms::rgb(193, 6, 10));
    EXPECT_EQ(layout.state().PegColourStoreComputer, forms::rgb(255, 227, 49));
}

} // namespace
} // namespace corvandel::layout
