// SPDX-License-Identifier: GPL-3.0-or-later
// The program on desktops whose panel stands along the bottom of the screen (icewm with its
// taskbar, xfwm4 with XFCE's panel): while a side window is open over the full-screen game
// window, the game's status line still shows above the panel; the player switches to another
// program, which then stands over the game, back to the side window, and closes it: the game
// window, not the other program, ends on top with the focus, its status line shown.

#include "GamePlaces.h"
#include "GameProcess.h"
#include "ScreenCover.h"
#include "ScreenLooks.h"
#include "VirtualScreen.h"
#include "platform/Settings.h"
#include "support/Deadline.h"
#include "support/TestOutput.h"

#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the folder's files build as one unit, each with its own constants.
namespace corvandel::testing::panelandfocus {
namespace {

using namespace std::chrono_literals;

// Ten times what each takes on an idle machine: the program's start-up with its splash, and a
// window manager's answer to a window mapped, raised or closed.
constexpr auto kStartUpDeadline = 300s;
constexpr auto kWindowDeadline = 20s;

constexpr const char* kGameTitle = "Cribbage Corvandel";
// A panel that covered the status line would show there as it shows on the bare desktop.
constexpr double kMostOfTheBareDesktop = 0.5;

struct SideWindowRow
{
    const char* name;
    std::array<Input, 2> open;
    Input close;
    const char* title;
};

constexpr std::array kSideWindows {
    SideWindowRow {"Statistics", {kOptions, kStatistics}, kStatisticsCloseBox, "Cribbage Scores"},
    SideWindowRow {
        "Instructions", {kOptions, kInstructions}, kInstructionsCloseBox, "Instructions Cribbage"},
    SideWindowRow {"OwnPictureChooser", {kOptions, kBackgrounds}, kChooserCloseBox, "Backgrounds"},
};

struct DesktopRow
{
    const char* name;
    const char* windowManager;
};

constexpr std::array kDesktops {
    DesktopRow {"IceWm", "icewm"},
    DesktopRow {"Xfce", "xfwm4"},
};

class PanelAndFocusTest : public ::testing::TestWithParam<DesktopRow>
{
protected:
    PanelAndFocusTest()
        : desktop(kScreenWidth, kScreenHeight, GetParam().windowManager)
    { }

    // The top window of the window manager's stacking but for the panels, which some window
    // managers (xfwm4) list too, in a layer of their own above other programs' windows.
    [[nodiscard]] XWindow top() const
    {
        const std::vector<XWindow> stacking = desktop.clientStacking();
        const auto shown = std::find_if(stacking.rbegin(), stacking.rend(), [&](XWindow window) {
            return std::find(panels.begin(), panels.end(), window) == panels.end();
        });
        return shown == stacking.rend() ? 0 : *shown;
    }

    [[nodiscard]] bool onTopAndActive(XWindow window) const
    {
        return window != 0 && top() == window && desktop.activeWindow() == window;
    }

    [[nodiscard]] XWindow titledOnTopAndActive(const std::string& title) const
    {
        const XWindow shown = top();
        return shown != 0 && desktop.title(shown) == title && desktop.activeWindow() == shown
            ? shown
            : 0;
    }

    // The status line's place on the screen: the play area covers it from its top left corner.
    [[nodiscard]] static QRect statusLine()
    {
        return QRect(28, kScreenHeight - 16, kScreenWidth - 56, 15);
    }

    // Whether the status line shows the game's pixels rather than the desktop's (its panel);
    // the screen is left to look at under `shotName`.
    [[nodiscard]] bool statusLineShows(const std::string& shotName) const
    {
        const QImage screen = desktop.screenshot();
        if (screen.isNull()) {
            return false;
        }
        (void)screen.save(QString::fromStdString(testOutputPath(
            "desktop-panel-" + std::string(GetParam().name) + "-" + shotName + ".png")));
        return shareAlike(screen, bareDesktop, statusLine()) < kMostOfTheBareDesktop;
    }

    // Up to the game window covering the screen, on top with the focus.
    void startTheGame()
    {
        ASSERT_EQ(desktop.problem(), "")
            << "the test needs its own screen with " << GetParam().windowManager;
        ASSERT_TRUE(
            waitUntil([&] { return !(panels = desktop.panels()).empty(); }, kWindowDeadline))
            << GetParam().windowManager << " shows no panel";
        bareDesktop = desktop.screenshot();
        ASSERT_FALSE(bareDesktop.isNull()) << "xwd could not read the screen (x11-apps)";
        game = std::make_unique<GameProcess>(desktop, platform::Settings {});
        ASSERT_EQ(game->problem(), "");
        ASSERT_TRUE(waitUntil(
            [&] { return (gameWindow = titledOnTopAndActive(kGameTitle)) != 0; }, kStartUpDeadline))
            << "the start window never came up on top; " << desktop.stackingSeen();
        // The start window takes clicks once it has grown to show its start panel.
        ASSERT_TRUE(
            waitUntil([&] { return desktop.geometry(gameWindow).height() == kStartWindowHeight; },
                kStartUpDeadline))
            << "the start window never showed its start panel; " << desktop.stackingSeen();
        ASSERT_TRUE(pressPlay(
            desktop, [&] { return desktop.geometry(gameWindow); }, kScreenWidth, kScreenHeight))
            << "the game window never covered the screen; " << desktop.stackingSeen();
        ASSERT_TRUE(waitUntil([&] { return onTopAndActive(gameWindow); }, kWindowDeadline))
            << desktop.stackingSeen();
    }

    [[nodiscard]] XWindow openSideWindow(const SideWindowRow& row) const
    {
        // The options menu shows before its entry is clicked.
        const QImage beforeTheMenu = desktop.screenshot();
        desktop.give(row.open[0]);
        EXPECT_TRUE(eventually([&] { return changedAt(desktop, beforeTheMenu, kOptionsMenu); }))
            << "the options menu did not show";
        desktop.give(row.open[1]);
        XWindow side = 0;
        EXPECT_TRUE(waitUntil(
            [&] { return (side = titledOnTopAndActive(row.title)) != 0; }, kWindowDeadline))
            << "\"" << row.title << "\" is not the top, active window; " << desktop.stackingSeen();
        return side;
    }

    VirtualScreen desktop;
    std::vector<XWindow> panels;
    QImage bareDesktop;
    std::unique_ptr<GameProcess> game;
    XWindow gameWindow = 0;
};

TEST_P(PanelAndFocusTest, StatusLineShowsOverThePanelAndTheGameTakesTheFocusBack)
{
    startTheGame();
    if (HasFatalFailure()) {
        return;
    }
    // Another program of the desktop, which the player switches to: one that takes the focus
    // (xfwm4 never gives it to a window that asks for none, as xclock's does).
    QProcess other;
    other.setProcessEnvironment(desktop.environment());
    other.start("xcalc", {"-title", "Other Program", "-geometry", "200x250+100+100"});
    ASSERT_TRUE(other.waitForStarted(10000)) << "xcalc (x11-apps) did not start";
    XWindow otherWindow = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::vector<XWindow> shown = desktop.shownWindowsTitled("Other Program");
            otherWindow = shown.empty() ? 0 : shown.front();
            return otherWindow != 0;
        },
        kWindowDeadline));
    desktop.activate(gameWindow);
    ASSERT_TRUE(waitUntil([&] { return onTopAndActive(gameWindow); }, kWindowDeadline))
        << desktop.stackingSeen();

    for (const SideWindowRow& row : kSideWindows) {
        SCOPED_TRACE(row.name);
        const XWindow side = openSideWindow(row);
        if (side == 0) {
            continue;
        }
        EXPECT_TRUE(waitUntil(
            [&] { return statusLineShows(std::string(row.name) + "-open"); }, kWindowDeadline))
            << "the panel covers the status line while the side window is open; "
            << coverSeen(desktop, gameWindow);

        desktop.activate(otherWindow);
        EXPECT_TRUE(
            waitUntil([&] { return desktop.activeWindow() == otherWindow; }, kWindowDeadline))
            << "the other program did not take the focus; " << desktop.stackingSeen();
        EXPECT_TRUE(waitUntil(
            [&] {
                return desktop.standsAbove(otherWindow, gameWindow)
                    && desktop.standsAbove(otherWindow, side);
            },
            kWindowDeadline))
            << "the game's windows cover the program the player chose; " << desktop.stackingSeen();
        desktop.activate(side);
        EXPECT_TRUE(waitUntil([&] { return onTopAndActive(side); }, kWindowDeadline))
            << "the side window chosen again is not on top; " << desktop.stackingSeen();
        EXPECT_TRUE(
            waitUntil([&] { return statusLineShows(std::string(row.name) + "-chosen-again"); },
                kWindowDeadline))
            << coverSeen(desktop, gameWindow);

        desktop.give(row.close);
        EXPECT_TRUE(waitUntil([&] { return onTopAndActive(gameWindow); }, kWindowDeadline))
            << "closing the side window left another window on top or active; "
            << desktop.stackingSeen();
        EXPECT_TRUE(waitUntil(
            [&] { return statusLineShows(std::string(row.name) + "-closed"); }, kWindowDeadline))
            << coverSeen(desktop, gameWindow);
    }

    other.kill();
    other.waitForFinished(10000);
    desktop.give(kGameCloseBox);
    EXPECT_TRUE(game->endsWithinCleanly(60s)) << "the quit countdown did not end the program";
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, PanelAndFocusTest, ::testing::ValuesIn(kDesktops), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::testing::panelandfocus
