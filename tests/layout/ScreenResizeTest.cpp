// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/ScreenResize.h"

#include "layout/testing/GameWindowFixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::layout {
namespace {

using forms::Length;
using forms::Pixels;

// Checks how the game window is laid out again when the screen changes. The table-driven test
// presses PLAY on one screen, gives the fake machine another size, calls EcranResize and compares
// the layout state, the controls and the recorded backdrop drawings with its row. The other tests
// cover a resize before PLAY, one set off by the player's colour chip, the title's language, and
// the separate rule for measuring at start. In each test the new size is set before the call that
// measures it.
constexpr std::string_view kLongTitle =
    "Corvandel Cribbage - Vanquish Your Opponent with the Highest Matching Cards to Win";
constexpr std::string_view kSmallScreen = "Screen size must be at least 800 x 600";

// atPlay is the screen when PLAY is pressed and changedTo the one EcranResize finds; every later
// field is an expected result of that second screen, except that backdropOn depends on both.
struct ResizeRow
{
    std::string_view name;
    platform::ScreenSize atPlay;
    platform::ScreenSize changedTo;
    bool largeLayout;
    bool hasMargin;
    int playAreaLeft;
    int playAreaTop;
    std::string_view title;
    // PLAY on a screen without margin turns the decorations off for good.
    std::string_view backdropOn;
    int deckLeft;
};

// Offsets are half the spare pixels around a 1024 x 768 or 800 x 600 play area, and 0 when the
// screen is smaller: 1920 x 1080 gives (1920 - 1024) / 2 = 448 and (1080 - 768) / 2 = 156, while
// 640 x 480 gives 0 and 0.
constexpr ResizeRow kResizeRows[] = {
    {"Exact1024x768", {1024, 768}, {1024, 768}, true, false, 0, 0, kLongTitle, "OFF", 172},
    {"Wide1366x768", {1366, 768}, {1366, 768}, true, false, 171, 0, kLongTitle, "OFF", 172},
    {"Hd1280x720", {1280, 720}, {1280, 720}, false, true, 240, 60, kLongTitle, "ON", 60},
    {"Tall1280x1024", {1280, 1024}, {1280, 1024}, true, true, 128, 128, kLongTitle, "ON", 172},
    {"Narrow768x1024", {1024, 768}, {768, 1024}, true, true, 0, 128, kSmallScreen, "OFF", 172},
    {"ShrinkTo640x480", {1024, 768}, {640, 480}, false, true, 0, 0, kSmallScreen, "OFF", 60},
    {"GrowTo1920x1080", {800, 600}, {1920, 1080}, true, true, 448, 156, kLongTitle, "OFF", 172},
    {"ShrinkTo800x600", {1920, 1080}, {800, 600}, false, false, 0, 0, kLongTitle, "OFF", 60},
};

class EcranResizeTest : public fixtures::GameWindowFixture,
                        public ::testing::TestWithParam<ResizeRow>
{
protected:
    // GetParam is static and set before the fixture is built, so it can already be used while the
    // first base is being constructed.
    EcranResizeTest()
        : GameWindowFixture(GetParam().atPlay)
    { }
};

TEST_P(EcranResizeTest, ScreenChangeInPlayLaysTheWindowOutAgain)
{
    const ResizeRow& row = GetParam();
    pressPlay();
    // The change has to come after PLAY, because PLAY decides from the first screen whether
    // decorations stay possible.
    machine.setScreenSize(row.changedTo);

    layout.screen().EcranResize();

    const LayoutState& state = layout.state();
    EXPECT_EQ(state.LargeLayout, row.largeLayout);
    EXPECT_EQ(state.ScreenHasMargin, row.hasMargin);
    EXPECT_EQ(state.ScreenWidthPx, Pixels {row.changedTo.widthPx});
    EXPECT_EQ(state.ScreenHeightPx, Pixels {row.changedTo.heightPx});
    EXPECT_EQ(form1.width(), Length(Pixels {row.changedTo.widthPx}));
    EXPECT_EQ(form1.height(), Length(Pixels {row.changedTo.heightPx}));
    const forms::PictureBox& playArea = table().PicturePobbin;
    EXPECT_EQ(playArea.left(), Length(Pixels {row.playAreaLeft}));
    EXPECT_EQ(playArea.top(), Length(Pixels {row.playAreaTop}));
    EXPECT_EQ(playArea.width(), Length(Pixels {row.largeLayout ? 1024 : 800}));
    EXPECT_EQ(table().LblPeriodTtl2.caption(), row.title);
    EXPECT_EQ(table().FrameCribBoard.left(), Length(Pixels {row.largeLayout ? 833 : 609}));
    EXPECT_EQ(table().FrameDeck.left(), Length(Pixels {row.deckLeft}));
    // At 15 twips to the pixel these widths are 1004 and 780 pixels, 20 less than the play area in
    // either layout.
    EXPECT_EQ(table().ImgBckPic.width(), Length(forms::Twips {row.largeLayout ? 15060 : 11700}));
    // The backdrop window covers the whole new screen from its corner, even where the play area
    // leaves no margin.
    EXPECT_EQ(form3.rect(),
        (forms::Rect {Pixels {0},
            Pixels {0},
            Pixels {row.changedTo.widthPx},
            Pixels {row.changedTo.heightPx}}));
    // GrowTo1920x1080 has a margin afterwards but still expects "OFF", since PLAY was pressed at
    // 800 x 600.
    EXPECT_EQ(state.BackdropOn, row.backdropOn);
    EXPECT_FALSE(form3.visible());
    // The condition groups as (hasMargin || largeLayout) ? 1 : 0, so ShrinkTo800x600 is the one
    // row that expects no drawing.
    EXPECT_EQ(services.backdropsDrawn, row.hasMargin || row.largeLayout ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EcranResizeTest, ::testing::ValuesIn(kResizeRows), [](const auto& info) {
        // The name generator must return a std::string, and googletest accepts only unique names
        // of letters, digits and underscores.
        return std::string(info.param.name);
    });

class ScreenResizeTest : public fixtures::GameWindowFixture, public ::testing::Test
{
protected:
    ScreenResizeTest()
        : GameWindowFixture({1024, 768})
    { }
};

TEST_F(ScreenResizeTest, BeforePlayOnlyTheValuesAndTheOtherWindowsFollow)
{
    const forms::Rect startWindow = form1.rect();
    form2.move(Pixels {0}, Pixels {0});
    form2.show();
    machine.setScreenSize({1600, 900});

    layout.screen().EcranResize();

    // Before PLAY the start window keeps its place and size, although the layout values already
    // describe the new screen.
    EXPECT_EQ(form1.rect(), startWindow);
    EXPECT_FALSE(table().PicturePobbin.visible());
    EXPECT_TRUE(layout.state().LargeLayout);
    EXPECT_TRUE(layout.state().ScreenHasMargin);
    // Centring is worked out in twips, 15 to the pixel, so the 1600-pixel screen counts as 24000
    // before the window's width is taken off and the rest halved.
    EXPECT_EQ(form2.left(), Length(forms::Twips {(1600 * 15 - form2.width().twips().value) / 2}));
    EXPECT_EQ(form2.top(), Length(forms::Twips {(900 * 15 - form2.height().twips().value) / 2}));
    EXPECT_EQ(form3.width(), Length(Pixels {1600}));
    EXPECT_EQ(layout.state().SplashBackdropFlag, "Pix");
    EXPECT_EQ(layout.state().BackdropOn, "ON");
    EXPECT_EQ(services.backdropsDrawn, 1);
}

TEST_F(ScreenResizeTest, PlayersColourChipLaysTheWindowOutAgain)
{
    pressPlay();
    machine.setScreenSize({1280, 720});

    // The click is the only trigger for the new layout here; if it failed, the checks below would
    // describe the layout left by PLAY.
    ASSERT_TRUE(forms::click(table().ImgColorPlyr));

    EXPECT_FALSE(layout.state().LargeLayout);
    EXPECT_EQ(table().PicturePobbin.left(), Length(Pixels {240}));
    EXPECT_EQ(table().PicturePobbin.top(), Length(Pixels {60}));
    EXPECT_EQ(layout.state().PlayerPegColour, 2);
}

TEST_F(ScreenResizeTest, TitleFollowsTheLanguage)
{
    services.french = true;
    machine.setScreenSize({640, 480});
    layout.screen().EcranResize();
    EXPECT_EQ(table().LblPeriodTtl2.caption(), "Écran doit être au moins à 800 x 600");

    machine.setScreenSize({1024, 768});
    layout.screen().EcranResize();
    EXPECT_EQ(table().LblPeriodTtl2.caption(),
        "Rideror de Corvandel - Combinez les Meilleurs Séquences de Cartes pour Vaincre "
        "l'Adversaire");
}

TEST_F(ScreenResizeTest, StartMeasureUsesTheStartRule)
{
    machine.setScreenSize({768, 1024});
    layout.screen().measureScreenAtStart();
    EXPECT_FALSE(layout.state().LargeLayout);
    EXPECT_TRUE(layout.state().ScreenHasMargin);

    // The same 768 x 1024 screen now becomes large, because the resize rule looks at the height
    // alone while the start rule also needs the width.
    layout.screen().EcranResize();
    EXPECT_TRUE(layout.state().LargeLayout);
}

} // namespace
} // namespace corvandel::layout
