// SPDX-License-Identifier: GPL-3.0-or-later
// The updater as the App wires it: the site of the settings, the data folder, the sounds and
// the quit.

#include "app/App.h"
#include "forms/Input.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

TEST(UpdaterAppTest, UpdaterChecksTheSiteOfTheSettingsAndTheQuitClosesIt)
{
    testing::TestApp game;
    game->start();
    // The page is put in place before any check runs. Its version, 4.80, is above the game's 4.78,
    // which is what leads to the download offered below.
    game.pageText().setPage(
        "https://corvandel-cribbage.example/ZEZadoziva/QVCGVN.html", "Version 4.80");
    int closes = 0;

    ASSERT_TRUE(game->updates().Open([&] { ++closes; }));
    windows::frmUpdate& form = game->updater();
    EXPECT_TRUE(game->updates().frmUpdateLoaded());
    EXPECT_FALSE(game->form2().visible());
    // The caption is matched exactly, including the two spaces before the number.
    EXPECT_EQ(form.LblCIV.caption(), "Your Game is Version  4.78");
    ASSERT_FALSE(game.soundNamesPlayed().empty());
    EXPECT_EQ(game.soundNamesPlayed().back(), "KXBOOR3");

    // One label does both jobs: the first click checks the version, and once its caption has
    // turned to "Download" the second click starts the download. The caption is asserted in
    // between, so a slow check can't pass for a download.
    ASSERT_TRUE(forms::click(form.LblUpdater));
    game.advance(3000ms);
    ASSERT_EQ(form.LblUpdater.caption(), "Download");
    ASSERT_TRUE(forms::click(form.LblUpdater));
    // Exactly one download must have started, which also makes the front() calls below valid.
    ASSERT_EQ(game.download().started().size(), 1u);
    EXPECT_EQ(game.download().started().front().url,
        "https://corvandel-cribbage.example/ZEZadoziva/CorvandelCribbage.exe");
    EXPECT_EQ(game.download().started().front().file,
        game.dataFolder() / "Updates" / "CorvandelCribbage.exe");

    // The quit comes while the download is still open, so it has to cancel it, exactly once, as
    // well as unload the form.
    game->quit();
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(game->updates().frmUpdateLoaded());
    EXPECT_FALSE(game.download().running());
    EXPECT_EQ(game.download().cancelCount(), 1);
}

} // namespace
} // namespace corvandel::app
