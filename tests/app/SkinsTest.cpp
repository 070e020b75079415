// SPDX-License-Identifier: GPL-3.0-or-later
// The skins as a player meets them: a skin drawn at every start that the start window and the
// game window wear, in each of the seven colour sets; the glowing BEGIN button under the mouse;
// the updater dressed in the skin with its own glowing button; and a new skin and new
// backgrounds from the options menu.

#include "app/App.h"
#include "app/testing/StartupSkinScript.h"
#include "app/testing/TablePlay.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;
using pictures::ColourSet;

// Launches the game with the start-up skin of a colour set and waits for the start window.
void startWith(testing::TestApp& game, ColourSet set)
{
    // The clock is first stopped at kBeforeStartupSkin so that the scripted colour set is waiting
    // when the skin is drawn; scripted any later, the draw would already have been made. The
    // second advance covers just the remainder, so the time from start() adds up to
    // kStartWindowReady.
    game->start();
    game.advance(testing::kBeforeStartupSkin);
    testing::scriptStartupColourSet(game, set);
    game.advance(testing::kStartWindowReady - testing::kBeforeStartupSkin);
}

// Writes a painted window to the test output folder to be looked at. A failed write marks the test
// as failed but lets it go on, as no later step reads the file back.
void savePicture(const QImage& painted, const std::string& name)
{
    EXPECT_TRUE(painted.save(QString::fromStdString(testing::testOutputPath(name))));
}

// The fixture holds no state: the parameter is the colour set, and the test body builds its own
// TestApp, so one set's game can't carry anything over to the next.
class SkinsTest : public ::testing::TestWithParam<ColourSet>
{ };

// Follows one colour set from launch to the middle of a hand. The set is checked on the start
// window and again at the table, so a skin that changed along the way would fail the second check.
TEST_P(SkinsTest, EveryColourSetDressesTheStartAndTheGameWindows)
{
    // The word for the set serves twice: as the value CurrentColourSet() must return and as the
    // ending of the picture names, which keeps the sets from overwriting each other's files.
    const std::string set(pictures::colourSetWord(GetParam()));
    testing::TestApp game({.screen = {1024, 768}, .seed = 11});
    startWith(game, GetParam());

    EXPECT_EQ(game->skin().CurrentColourSet(), set);
    EXPECT_TRUE(game->form1().enabled());
    EXPECT_EQ(game->shell().StartupState, "CribGameLoaded");
    windows::Form1Start& start = game->form1().start;
    // The start-up velour, tiled to the table's size.
    ASSERT_NE(start.Image1.picture(), nullptr);
    // The null check above is an ASSERT because this line follows the pointer.
    EXPECT_EQ(start.Image1.picture()->width(), forms::Pixels {984});
    EXPECT_NE(start.ImgTop.picture(), nullptr);
    EXPECT_TRUE(game->form3().visible());
    savePicture(forms::paintWindow(game->form1()), "skin-start-window-" + set + ".png");

    // The agreement is clicked before Play. Both clicks are asserted, since the table checks below
    // mean nothing if the game was never begun.
    ASSERT_TRUE(forms::click(start.Option1Agree));
    ASSERT_TRUE(forms::click(start.LblLtsPlay));
    testing::beginFromThePanel(game, 1);
    // Plays until the table has something to show. The counter grows by one step on every pass,
    // including those where the player acted and no advance was made here, so the hour is a cap on
    // passes that stops a stuck game from looping for ever.
    for (auto played = 0ms; played < 1h; played += testing::kStep) {
        // Stopping needs both the PlayACard phase and a PlaySequenceLength of at least 2, so the
        // saved picture shows play under way and not its first moment.
        if (game->engine().GamePhase == engine::GamePhase::PlayACard
            && game->engine().play.PlaySequenceLength >= 2) {
            break;
        }
        // The player's move is tried first; the clock is moved on just when playerActs reports
        // that there was nothing to do.
        if (!testing::playerActs(game)) {
            game.advance(testing::kStep);
        }
    }
    // The loop can also end because its cap ran out, so the phase is checked again before the
    // table is judged.
    ASSERT_EQ(game->engine().GamePhase, engine::GamePhase::PlayACard);
    const windows::Form1Table& table = game->form1().table;
    // This compares picture pointers: both images must hold the same picture, and an equal-looking
    // copy would not pass.
    EXPECT_EQ(table.ImgBckPic.picture(), table.ImageBoardBck.picture());
    EXPECT_NE(game->form1().picture(), nullptr);
    EXPECT_EQ(game->skin().CurrentColourSet(), set);
    savePicture(forms::paintWindow(game->form1()), "skin-game-window-" + set + ".png");
}

// The generator names each case after its colour word instead of a number, so a failure report
// tells which set broke. GoogleTest needs these names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Sets, SkinsTest, ::testing::ValuesIn(pictures::kColourSets), [](const auto& info) {
        return std::string(pictures::colourSetWord(info.param));
    });

// Hides 37 pictures, 25 from the loops and 12 from the list, and then expects start-up to reach
// the same end state as a normal launch, just without a velour backdrop.
TEST(SkinsStartupTest, StartupEndsWhenTheVelourPicturesFailToLoad)
{
    testing::TestApp game({.screen = {1280, 1024}, .seed = 2});
    // These families are numbered 1 to 5 without gaps, so the names can be built: BCKBLU1 to
    // BCKBLU5, then BCKGLD1 and so on.
    for (const std::string family : {"BCKBLU", "BCKGLD", "BCKGRN", "BCKPINK", "BCKRED"}) {
        for (int variant = 1; variant <= 5; ++variant) {
            game.resources().hide(family + std::to_string(variant));
        }
    }
    // These names are spelled out because the numbers hidden differ by family and can skip, as
    // BCKPPL1, BCKPPL2 and BCKPPL4 do.
    for (const char* name : {"BCKORNG1",
             "BCKORNG2",
             "BCKPPL1",
             "BCKPPL2",
             "BCKPPL4",
             "BCKSLVR1",
             "BCKSLVR2",
             "BCKSLVR3",
             "BCKSLVR5",
             "BCKWHT1",
             "BCKWHT2",
             "BCKWHT3"}) {
        game.resources().hide(name);
    }
    // The pictures are hidden before start() so that none can load first. No colour set is
    // scripted here, so hiding a single family would leave the result to the seed.
    game->start();
    game.advance(testing::kStartWindowReady);

    EXPECT_TRUE(game->form1().enabled());
    EXPECT_EQ(game->shell().StartupState, "CribGameLoaded");
    // The missing picture shows as a null pointer on the backdrop, while the click below proves
    // that the start window still answers.
    EXPECT_EQ(game->form3().backdrop.ImgisVelour.picture(), nullptr);
    EXPECT_TRUE(forms::click(game->form1().start.Option1Agree));
}

TEST(SkinsGlowTest, TheLobbysFindOpponentGlowsUnderTheMouseAndStopsOnItsHint)
{
    testing::TestApp game({.screen = {1024, 768}, .seed = 4});
    testing::reachTheGameWindow(game);
    windows::Form1Options& options = game->form1().options;
    // The lobby is reached through the options menu, as a player would. A failed click ends the
    // test here, as everything below reads the lobby this path opens.
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblShowCribOptions));
    ASSERT_TRUE(forms::click(options.LblWebOpponent));
    windows::FormClientLobby& lobby = game->formClient().lobby;
    // One timer drives the glow of the lobby's button, the panel's BEGIN and the updater's button;
    // GlowTarget tells which of them it is working on.
    const forms::Timer& glow = game->frmPeriod().glow.TimerButonAnim;
    // Keeps the resting picture so that a later frame can be told from it by pointer.
    const forms::PicturePtr still = lobby.ImgGoOnline.picture();
    ASSERT_NE(still, nullptr);

    ASSERT_TRUE(forms::moveMouse(lobby.LblGoOnline));
    EXPECT_TRUE(glow.running());
    EXPECT_EQ(game->skin().state().GlowTarget, "online");
    game.advance(420ms);
    EXPECT_NE(lobby.ImgGoOnline.picture(), still);

    // Nothing tells the glow to stop except the mouse arriving on another control. The resting
    // picture is then checked against that of the BEGIN button, which the two buttons share.
    ASSERT_TRUE(forms::moveMouse(lobby.LblNetInfo));
    EXPECT_FALSE(glow.running());
    EXPECT_EQ(lobby.ImgGoOnline.picture(), options.ImgBegin.picture());
}

// The same glow as in the lobby, here on the panel's own button, with two more cases: a repeated
// mouse move during the glow, and time passing after it has stopped.
TEST(SkinsGlowTest, BeginGlowsUnderTheMouseAndStopsOnThePanel)
{
    testing::TestApp game({.screen = {1024, 768}, .seed = 4});
    testing::reachTheGameWindow(game);
    windows::Form1Options& options = game->form1().options;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblShowCribOptions));
    const forms::Timer& glow = game->frmPeriod().glow.TimerButonAnim;
    const forms::PicturePtr still = options.ImgBegin.picture();
    ASSERT_NE(still, nullptr);

    ASSERT_TRUE(forms::moveMouse(options.LblBegin));
    EXPECT_TRUE(glow.running());
    game.advance(420ms);
    EXPECT_NE(options.ImgBegin.picture(), still);
    // A second move over the button while it glows must leave the target as it is.
    ASSERT_TRUE(forms::moveMouse(options.LblBegin));
    EXPECT_EQ(game->skin().state().GlowTarget, "CribNow");

    ASSERT_TRUE(forms::moveMouse(options.ImgOptionsBack));
    EXPECT_FALSE(glow.running());
    EXPECT_EQ(options.ImgBegin.picture(), still);
    // Another second passes to show that no late frame replaces the resting picture once the timer
    // has stopped.
    game.advance(1s);
    EXPECT_EQ(options.ImgBegin.picture(), still);
}

TEST(SkinsGlowTest, UpdaterWearsTheSkinAndItsButtonGlows)
{
    testing::TestApp game({.screen = {1024, 768}, .seed = 6});
    testing::reachTheGameWindow(game);
    // Open is asserted because the form's pictures and tag, read below, are those of an opened
    // updater.
    ASSERT_TRUE(game->updates().Open([] {}));
    windows::frmUpdate& form = game->updater();
    const windows::Form3Skin& backgrounds = game->form3().skin;
    const forms::PicturePtr begin = game->form1().options.ImgBegin.picture();
    ASSERT_NE(begin, nullptr);
    // At rest the updater's button holds the very picture of the BEGIN button, so `begin` serves
    // as the resting picture for both.
    EXPECT_EQ(form.ImgUpdater.picture(), begin);
    // The backdrop is not scripted, so the test reads from this tag which kind was drawn and
    // checks the pictures that go with it.
    const std::string kind = form.ImgRedPyer.tag();
    if (kind == "Tubes") {
        // One of the two tube pictures, copied with deep plates under the texts: its corner,
        // clear of every text, as the tubes have it.
        const forms::PicturePtr shown = form.ImgBack.picture();
        ASSERT_NE(shown, nullptr);
        // The tubes shown are a copy, so pointers can't be compared as they are for velour; equal
        // size and an equal pixel at (0, 0) are taken as a match. The picture is tested for null
        // first, so an image without one counts as no match.
        const auto sameCorner = [&shown](const forms::Image& tubes) {
            return tubes.picture() && tubes.picture()->image().size() == shown->image().size()
                && tubes.picture()->image().pixel(0, 0) == shown->image().pixel(0, 0);
        };
        EXPECT_TRUE(
            sameCorner(backgrounds.ImgPlyrzTubesH) || sameCorner(backgrounds.ImgPlyrzTubesV));
    } else if (kind == "Velour") {
        EXPECT_EQ(form.ImgBack.picture(), backgrounds.ImgPlyrzVelour.picture());
    } else {
        // A tag that is neither of the kinds above must be Marble; any other word fails here.
        EXPECT_EQ(kind, "Marble");
    }
    EXPECT_NE(form.ImgBack.picture(), nullptr);
    // A small suit in the colours of the set.
    EXPECT_NE(form.ImgSmily.picture(), nullptr);

    const forms::Timer& glow = game->frmPeriod().glow.TimerButonAnim;
    ASSERT_TRUE(forms::moveMouse(form.LblUpdater));
    EXPECT_TRUE(glow.running());
    EXPECT_EQ(game->skin().state().GlowTarget, "Update");
    game.advance(420ms);
    EXPECT_NE(form.ImgUpdater.picture(), begin);
    // The glow must change the updater's button alone: BEGIN started with the same picture and has
    // to keep it.
    EXPECT_EQ(game->form1().options.ImgBegin.picture(), begin);

    ASSERT_TRUE(forms::moveMouse(form.ImgBack));
    EXPECT_FALSE(glow.running());
    EXPECT_EQ(form.ImgUpdater.picture(), begin);
    EXPECT_TRUE(forms::paintWindow(form).save(
        QString::fromStdString(testing::testOutputPath("updater-in-the-skin.png"))));
}

TEST(SkinsOptionsTest, SkinStyleAndBackgroundsFromTheOptionsMenu)
{
    testing::TestApp game({.screen = {1280, 1024}, .seed = 9});
    testing::reachTheGameWindow(game);
    windows::Form1Options& options = game->form1().options;
    // Sounds from reaching the game window are already in the list, so its length is kept to tell
    // the new ones apart.
    const std::size_t soundsBefore = game.soundNamesPlayed().size();

    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblSetColor));
    // No time is advanced after the click: the skin change must be finished, and its pending mark
    // cleared, by the time the click returns.
    EXPECT_TRUE(options.LblSetColor.enabled());
    EXPECT_TRUE(game->form1().enabled());
    EXPECT_EQ(game->skin().state().SkinChangePending, "");
    std::vector<std::string> sounds = game.soundNamesPlayed();
    // Drops the sounds played before the menu was used, leaving exactly those of the skin change
    // to compare, in order.
    sounds.erase(sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore));
    EXPECT_EQ(sounds, (std::vector<std::string> {"KXBOOR2", "KXBOOR1"}));

    // After start-up the backgrounds entry opens the own-picture chooser; its automatic button
    // draws new built-in backgrounds.
    const std::size_t draws = game.soundNamesPlayed().size();
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblBoardColor));
    windows::Form2& panel = game->form2();
    ASSERT_TRUE(panel.chooser.FramePuzzleOps.shown());
    // The game window is disabled while the chooser is open and comes back when ImgHidePuzz closes
    // it at the end of the test.
    EXPECT_FALSE(game->form1().enabled());
    EXPECT_EQ(game.soundNamesPlayed().size(), draws);

    ASSERT_TRUE(forms::click(panel.chooser.LblPickDone));
    EXPECT_EQ(game.soundNamesPlayed().back(), "KXBOOR1");
    EXPECT_TRUE(panel.enabled());
    // An empty request means the automatic draw has been carried out and is not left waiting.
    EXPECT_EQ(game->picturesState().AutomaticBackgroundRequest, "");
    const pictures::SkinState& skin = game->skin().state();
    // Whatever kinds were drawn, the backdrop must differ from the table background, the card area
    // and the deck backdrop, so these three checks hold without scripting the draws.
    EXPECT_NE(game->layout().state().BackdropKind, skin.TableBackgroundKind);
    EXPECT_NE(game->layout().state().BackdropKind, skin.CardAreaKind);
    EXPECT_NE(game->layout().state().BackdropKind, skin.deckBackdropKind);

    ASSERT_TRUE(forms::click(panel.chooser.ImgHidePuzz));
    EXPECT_TRUE(game->form1().enabled());
}

} // namespace
} // namespace corvandel::app
