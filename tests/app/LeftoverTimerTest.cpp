// SPDX-License-Identifier: GPL-3.0-or-later
// A screen's timers belong to what it shows: once a screen that armed a timer has given way (it
// closed by itself, its box or the window system closed it, another window replaced it), the
// screen the player opens next stays, with the game window as that screen asks, whatever the
// leftover timers do when they come due.

#include "app/App.h"
#include "forms/Input.h"
#include "support/TestApp.h"
#include "testing/TablePlay.h"
#include "windows/frmUpdate.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <ostream>
#include <string>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

// Longer than any timer that a screen arms: the about box's two ticks, the updater's steps, the
// quit countdown.
constexpr std::chrono::milliseconds kPastEveryTimer {60000};

void openAbout(testing::TestApp& game)
{
    testing::chooseFromTheMenu(game, game->form1().options.LblAboutPix);
    ASSERT_TRUE(game->form2().about.FrameAbout.shown());
}

// The about box's link to the updater, the way a player reaches the updater.
void openUpdaterFromAbout(testing::TestApp& game)
{
    openAbout(game);
    game.advance(500ms);
    ASSERT_TRUE(forms::click(game->form2().about.LabelGetVer));
    ASSERT_TRUE(game->updater().receivesInput());
}

// How the first screen arms its timers and then gives way.
struct GivingWay
{
    const char* name;
    void (*armThenGiveWay)(testing::TestApp&);
};

constexpr std::array kGivingWays {
    GivingWay {"AboutClosingByItself",
        [](testing::TestApp& game) {
            openAbout(game);
            game.advance(7500ms);
            ASSERT_FALSE(game->form2().visible());
        }},
    GivingWay {"AboutReplacedByTheUpdaterClosedByItsBox",
        [](testing::TestApp& game) {
            openUpdaterFromAbout(game);
            ASSERT_TRUE(forms::click(game->updater().ImgCloseWndw));
        }},
    GivingWay {"AboutReplacedByTheUpdaterClosedByTheWindowSystem",
        [](testing::TestApp& game) {
            openUpdaterFromAbout(game);
            game->updater().requestClose();
        }},
    GivingWay {"UpdaterCountingToItsCheckClosedByItsBox",
        [](testing::TestApp& game) {
            openUpdaterFromAbout(game);
            ASSERT_TRUE(forms::click(game->updater().LblUpdater));
            game.advance(1000ms);
            ASSERT_TRUE(forms::click(game->updater().ImgCloseWndw));
        }},
    GivingWay {"QuitCountdownCancelled",
        [](testing::TestApp& game) {
            ASSERT_TRUE(forms::click(game->form1().layout.ImgCloseWndw2));
            game.advance(2000ms);
            ASSERT_TRUE(forms::click(game->form1().quit.LblCancel));
        }},
    GivingWay {"LobbyClosedByItsBox",
        [](testing::TestApp& game) {
            testing::openCribOptions(game);
            ASSERT_TRUE(forms::click(game->form1().options.LblWebOpponent));
            ASSERT_TRUE(game->formClient().lobby.FrameOpponents.shown());
            game.advance(1500ms);
            ASSERT_TRUE(forms::click(game->formClient().lobby.ImgHideOpponents));
        }},
};

// The screen the player opens next, and what shows it.
struct NextScreen
{
    const char* name;
    forms::Label& (*entry)(windows::Form1Options&);
    const forms::Frame& (*shows)(const windows::Form2&);
};

constexpr std::array kNextScreens {
    NextScreen {"Statistics",
        [](windows::Form1Options& o) -> forms::Label& { return o.LblHighScores; },
        [](const windows::Form2& f) -> const forms::Frame& {
            return f.statistics.FrameHighScores;
        }},
    NextScreen {"Instructions",
        [](windows::Form1Options& o) -> forms::Label& { return o.LblInstruct; },
        [](const windows::Form2& f) -> const forms::Frame& {
            return f.instructions.FrameInstruct;
        }},
    NextScreen {"Backgrounds",
        [](windows::Form1Options& o) -> forms::Label& { return o.LblBoardColor; },
        [](const windows::Form2& f) -> const forms::Frame& { return f.chooser.FramePuzzleOps; }},
};

struct LeftoverRow
{
    GivingWay givingWay;
    NextScreen next;
};

void PrintTo(const LeftoverRow& row, std::ostream* out)
{
    *out << row.givingWay.name << " then " << row.next.name;
}

class LeftoverTimerTest : public ::testing::TestWithParam<LeftoverRow>
{ };

TEST_P(LeftoverTimerTest, TheScreenOpenedNextStaysWithTheGameWindowAsItAsks)
{
    const LeftoverRow& row = GetParam();
    testing::TestApp game;
    testing::reachTheGameWindow(game);
    row.givingWay.armThenGiveWay(game);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->form1().receivesInput()) << "the game window is not back";

    testing::chooseFromTheMenu(game, row.next.entry(game->form1().options));
    const forms::Frame& shows = row.next.shows(game->form2());
    ASSERT_TRUE(shows.shown());
    const bool gameWindowEnabled = game->form1().enabled();

    game.advance(kPastEveryTimer);
    EXPECT_TRUE(shows.shown()) << "a leftover timer closed the screen opened next";
    EXPECT_TRUE(game->form2().receivesInput()) << "the screen opened next takes no input";
    EXPECT_EQ(game->form1().enabled(), gameWindowEnabled)
        << "a leftover timer changed the game window's state";
    EXPECT_TRUE(game->form1().loaded());
}

std::vector<LeftoverRow> leftoverRows()
{
    std::vector<LeftoverRow> rows;
    for (const GivingWay& way : kGivingWays) {
        for (const NextScreen& next : kNextScreens) {
            rows.push_back({way, next});
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(GivingWaysAndNextScreens,
    LeftoverTimerTest,
    ::testing::ValuesIn(leftoverRows()),
    [](const ::testing::TestParamInfo<LeftoverRow>& info) {
        return std::string(info.param.givingWay.name) + "Then" + info.param.next.name;
    });

} // namespace
} // namespace corvandel::app
