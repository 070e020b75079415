// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"

#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

TEST(AppTest, StartShowsThePanelWindowFirst)
{
    testing::TestApp game;
    game->start();
    EXPECT_TRUE(game->form2().loaded());
    EXPECT_TRUE(game->form2().visible());
    EXPECT_FALSE(game->form1().visible());
}

// start() loads the panel window and the test loads a second one, so quit() has more than one
// window to unload. The second quit() must leave the count at 1.
TEST(AppTest, QuitUnloadsEveryLoadedWindowAndTellsTheOwnerOnce)
{
    testing::TestApp game;
    int quits = 0;
    game->setOnQuit([&] { ++quits; });
    game->start();
    game->frmPeriod().load();
    game->quit();
    game->quit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(game->quitRequested());
    EXPECT_FALSE(game->form2().loaded());
    EXPECT_FALSE(game->frmPeriod().loaded());
}

// Only the first app's clock is moved. The second must still stand at zero, and the separate data
// folders keep one app's files from reaching the other.
TEST(AppTest, TwoAppsRunSideBySideOnTheirOwnClocks)
{
    testing::TestApp first;
    testing::TestApp second({.screen = {800, 600}, .seed = 2});
    first.advance(5000ms);
    EXPECT_EQ(first->scheduler().now(), 5000ms);
    EXPECT_EQ(second->scheduler().now(), 0ms);
    EXPECT_EQ(second->desktop().screenHeight().value, 600);
    EXPECT_NE(first.dataFolder(), second.dataFolder());
}

// SonsHear takes no argument: it plays whatever SoundName holds, so the resource and the name must
// be in place before the call.
TEST(AppTest, SoundRequestsReachTheAudioByResourceName)
{
    testing::TestApp game;
    game.resources().replace("KXBTEST", {'R', 'I', 'F', 'F', 1, 2, 3});
    game->utilities().SoundName = "KXBTEST";
    game->soundEffects().SonsHear();
    EXPECT_EQ(game.soundNamesPlayed(), std::vector<std::string> {"KXBTEST"});
}

} // namespace
} // namespace corvandel::app
