// SPDX-License-Identifier: GPL-3.0-or-later
// The backdrop as a player meets it: a full-screen pattern behind the start window, with suit
// decorations appearing around it, that brings the start window back to the front when
// clicked; then, once PLAY has laid the game window out, the decorations in the margins around
// the play area. Screenshots of a 1920 x 1080 screen with margins and a 1024 x 768 one without.

#include "app/App.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace corvandel::app {
namespace {

using forms::Length;
using forms::Pixels;
using namespace std::chrono_literals;

int shownDecorations(const forms::ControlArray<forms::Image>& decorationSlots)
{
    int shown = 0;
    for (int slot = decorationSlots.firstIndex(); slot <= decorationSlots.lastIndex(); ++slot) {
        shown += decorationSlots[slot].visible() ? 1 : 0;
    }
    return shown;
}

// Moves time on until some decorations show, at most a minute and a half.
void awaitDecorations(
    testing::TestApp& game, const forms::ControlArray<forms::Image>& decorationSlots)
{
    for (int step = 0; step < 900 && shownDecorations(decorationSlots) < 12; ++step) {
        game.advance(100ms);
    }
}

// The screen as the window system would show it: every shown window at its place, back to front.
QImage paintScreen(forms::Desktop& desktop, platform::ScreenSize screen)
{
    QImage image(screen.widthPx, screen.heightPx, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    for (const forms::Window* window : desktop.windows()) {
        if (window->visible()) {
            painter.drawImage(
                window->left().pixels().value, window->top().pixels().value, paintWindow(*window));
        }
    }
    return image;
}

class BackdropTest : public ::testing::Test
{
protected:
    explicit BackdropTest(platform::ScreenSize screen = {1024, 768})
        : game({screen, 5})
        , screen(screen)
    {
        game->start();
        game.advance(testing::kStartWindowReady);
    }

    void pressPlay()
    {
        ASSERT_TRUE(forms::click(game->form1().start.Option1Agree));
        ASSERT_TRUE(forms::click(game->form1().start.LblLtsPlay));
    }

    [[nodiscard]] bool inFrontOf(const forms::Window& front, const forms::Window& back)
    {
        const auto windows = game->desktop().windows();
        const auto frontAt = std::find(windows.begin(), windows.end(), &front);
        const auto backAt = std::find(windows.begin(), windows.end(), &back);
        return frontAt > backAt;
    }

    testing::TestApp game;
    platform::ScreenSize screen;
};

TEST_F(BackdropTest, PatternCoversTheScreenBehindTheStartWindow)
{
    const windows::Form3& backdrop = game->form3();
    ASSERT_TRUE(backdrop.visible());
    EXPECT_EQ(backdrop.left(), Length(Pixels {0}));
    EXPECT_EQ(backdrop.top(), Length(Pixels {0}));
    EXPECT_EQ(backdrop.width(), Length(Pixels {1024}));
    EXPECT_EQ(backdrop.height(), Length(Pixels {768}));
    EXPECT_FALSE(backdrop.showInTaskbar());
    EXPECT_TRUE(backdrop.fullScreen());
    EXPECT_TRUE(inFrontOf(game->form1(), backdrop));
    EXPECT_FALSE(backdrop.surface().isBlank());
    // The first backdrop of a run is never tubes or velour.
    const std::set<std::string> firstKinds {
        "4-Suits", "Thatch", "Tessel", "NewThatch", "Marble", "Shell-Fan", "Star-Neon", "Casino"};
    EXPECT_TRUE(firstKinds.contains(game->layout().state().BackdropKind))
        << game->layout().state().BackdropKind;
}

TEST_F(BackdropTest, DecorationsAppearAroundTheStartWindow)
{
    awaitDecorations(game, game->form3().backdrop.newstar);
    EXPECT_GE(shownDecorations(game->form3().backdrop.newstar), 12);
    EXPECT_EQ(shownDecorations(game->form1().decorations.newstar), 0);
    EXPECT_EQ(game->layout().state().FirstBackdrop, "");
    paintScreen(game->desktop(), screen)
        .save(QString::fromStdString(testing::testOutputPath("backdrop-start-1024x768.png")));
}

TEST_F(BackdropTest, ClickOnTheBackdropBringsTheStartWindowToTheFront)
{
    windows::Form3& backdrop = game->form3();
    backdrop.bringToFront();
    EXPECT_TRUE(inFrontOf(game->form1(), backdrop)) << "the backdrop stays beneath";
    const std::uint64_t requests = game->form1().frontRequests();
    ASSERT_TRUE(forms::clickAt(backdrop, forms::Point {Pixels {512}, Pixels {2}}));
    EXPECT_TRUE(inFrontOf(game->form1(), backdrop));
    EXPECT_EQ(game->form1().frontRequests(), requests + 1);
}

TEST_F(BackdropTest, GameWindowWithoutMarginShowsNoDecorations)
{
    pressPlay();
    EXPECT_FALSE(game->form3().visible());
    EXPECT_EQ(game->layout().state().BackdropOn, "OFF");
    game.advance(90s);
    EXPECT_EQ(shownDecorations(game->form1().decorations.newstar), 0);
    EXPECT_FALSE(game->form3().backdrop.TimerSuits.enabled());
    paintWindow(game->form1())
        .save(QString::fromStdString(testing::testOutputPath("backdrop-play-1024x768.png")));
}

class WideBackdropTest : public BackdropTest
{
protected:
    WideBackdropTest()
        : BackdropTest({1920, 1080})
    { }
};

// The mirror slots that show on the screen: a slot the arrangement does not use is revealed where
// it is parked, off the screen.
std::vector<QRect> decorationsOnScreen(const forms::ControlArray<forms::Image>& mirrors)
{
    std::vector<QRect> places;
    for (int slot = mirrors.firstIndex(); slot <= mirrors.lastIndex(); ++slot) {
        const forms::Image& mirror = mirrors[slot];
        const QRect place(mirror.left().pixels().value,
            mirror.top().pixels().value,
            mirror.width().pixels().value,
            mirror.height().pixels().value);
        if (mirror.visible() && QRect(0, 0, 1920, 1080).intersects(place)) {
            places.push_back(place);
        }
    }
    return places;
}

TEST_F(WideBackdropTest, DecorationsShowInTheMarginsAroundThePlayArea)
{
    awaitDecorations(game, game->form3().backdrop.newstar);
    paintScreen(game->desktop(), screen)
        .save(QString::fromStdString(testing::testOutputPath("backdrop-start-1920x1080.png")));
    pressPlay();
    const forms::ControlArray<forms::Image>& mirrors = game->form1().decorations.newstar;
    // A cycle planned before PLAY may have parked every slot (the margins are 0 then); the cycles
    // planned in play mode place theirs in the margins.
    for (int step = 0; step < 6000 && decorationsOnScreen(mirrors).size() < 4; ++step) {
        game.advance(100ms);
    }
    const std::vector<QRect> shown = decorationsOnScreen(mirrors);
    ASSERT_GE(shown.size(), 4U);
    const forms::PictureBox& playArea = game->form1().table.PicturePobbin;
    const QRect play(playArea.left().pixels().value,
        playArea.top().pixels().value,
        playArea.width().pixels().value,
        playArea.height().pixels().value);
    for (const QRect& place : shown) {
        EXPECT_FALSE(play.intersects(place)) << place.x() << "," << place.y();
    }
    paintWindow(game->form1())
        .save(QString::fromStdString(testing::testOutputPath("backdrop-play-1920x1080.png")));
}

// In the game window with margins, the automatic draws of backgrounds from the options' backgrounds
// entry switch the decorations off and on again, with the desktop backdrop they redraw.
TEST_F(WideBackdropTest, BackgroundsEntrySwitchesTheDecorations)
{
    pressPlay();
    awaitDecorations(game, game->form1().decorations.newstar);
    windows::Form1Options& options = game->form1().options;
    windows::Form2Chooser& chooser = game->form2().chooser;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblBoardColor));
    ASSERT_TRUE(chooser.FramePuzzleOps.shown());
    bool hiddenWhenOff = false;
    bool onAgain = false;
    for (int draw = 0; draw < 30 && !onAgain; ++draw) {
        ASSERT_TRUE(forms::click(chooser.LblPickDone));
        if (game->layout().state().BackdropOn == "OFF") {
            // The cycle in progress runs out; then the decorations go and the timer stops.
            game.advance(90s);
            hiddenWhenOff = shownDecorations(game->form1().decorations.newstar) == 0
                && !game->form3().backdrop.TimerSuits.enabled();
        } else {
            onAgain = hiddenWhenOff;
        }
    }
    EXPECT_TRUE(hiddenWhenOff);
    ASSERT_TRUE(onAgain);
    EXPECT_EQ(game->layout().state().BackdropOn, "ON");
    EXPECT_TRUE(game->form3().backdrop.TimerSuits.enabled());
}

// Around the play area the deck never lies on the backdrop's own pattern, where it would look like
// a hole through the table; a few launches, each with its own draws.
TEST(WideBackdropDeckTest, TheDeckNeverShowsTheBackdropsPattern)
{
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        testing::TestApp game({.screen = {1920, 1080}, .seed = seed});
        game->start();
        game.advance(testing::kStartWindowReady);
        ASSERT_TRUE(forms::click(game->form1().start.Option1Agree));
        ASSERT_TRUE(forms::click(game->form1().start.LblLtsPlay));
        const windows::Form1Table& table = game->form1().table;
        const windows::Form3Skin& skin = game->form3().skin;
        ASSERT_TRUE(table.FrameDeck.visible());
        const forms::PicturePtr& deck = table.ImgBackDeck.picture();
        ASSERT_NE(deck, nullptr);
        const std::string& backdrop = game->layout().state().BackdropKind;
        EXPECT_FALSE(backdrop == "Tessel" && deck == skin.ImgPlyrzTessel.picture());
        EXPECT_FALSE(backdrop == "Velour" && deck == skin.ImgPlyrzVelour.picture());
        EXPECT_FALSE(backdrop == "Tubes"
            && (deck == skin.ImgPlyrzTubesH.picture() || deck == skin.ImgPlyrzTubesV.picture()));
    }
}

} // namespace
} // namespace corvandel::app
