// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a screen with a real window manager (openbox on Xvfb), where the game window
// covers the monitor: each window the player opens stands on top of the window manager's
// stacking with the focus, and closing it gives the game window back; the backdrop stays under
// the start window whatever the player clicks. Each language walks the rows in a program of its
// own; the English walk also plays online against a second copy of the program and kills it,
// for the lost-link panel.

#include "GamePlaces.h"
#include "GameProcess.h"
#include "VirtualScreen.h"
#include "platform/Settings.h"
#include "support/Deadline.h"
#include "support/LobbyServerProcess.h"
#include "support/LoopbackPort.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;

struct ScreenRow
{
    const char* name;
    std::array<Input, 3> open;
    // Nothing: the window closes by itself.
    std::array<Input, 1> close;
    // The window on top once open; nullptr for the game window itself.
    const char* english;
    const char* french;
};

// The quit countdown first: the rest of the walk outlasts a countdown that a missed Cancel would
// leave running, and the end of the walk finds the program still there.
constexpr ScreenRow kScreenRows[] {
    {"QuitCountdown", {kGameCloseBox}, {kQuitCancel}, nullptr, nullptr},
    {"QuitCountdownAgainFromTheWindowSystem",
        {kWindowSystemClose},
        {kQuitCancel},
        nullptr,
        nullptr},
    {"Statistics",
        {kOptions, kStatistics},
        {kStatisticsCloseBox},
        "Cribbage Scores",
        "Rideror Pointages"},
    {"StatisticsAgainClosedByTheWindowSystem",
        {kOptions, kStatistics},
        {kWindowSystemClose},
        "Cribbage Scores",
        "Rideror Pointages"},
    {"Instructions",
        {kOptions, kInstructions},
        {kInstructionsCloseBox},
        "Instructions Cribbage",
        "Instructions Rideror"},
    {"InstructionsAgainClosedByTheWindowSystem",
        {kOptions, kInstructions},
        {kWindowSystemClose},
        "Instructions Cribbage",
        "Instructions Rideror"},
    {"AboutBoxClosingByItself", {kOptions, kAboutGame}, {}, "About Cribbage", "À-Propos Rideror"},
    {"UpdaterFromTheAboutBox",
        {kOptions, kAboutGame, kVerifyRecentVersion},
        {kUpdaterCloseBox},
        "Update Cribbage",
        "Mise à Jour Rideror"},
    {"UpdaterAgainClosedByTheWindowSystem",
        {kOptions, kAboutGame, kVerifyRecentVersion},
        {kWindowSystemClose},
        "Update Cribbage",
        "Mise à Jour Rideror"},
    {"OwnPictureChooser",
        {kOptions, kBackgrounds},
        {kChooserCloseBox},
        "Backgrounds",
        "Arrière-plans"},
    {"OwnPictureChooserAgainClosedByTheWindowSystem",
        {kOptions, kBackgrounds},
        {kWindowSystemClose},
        "Backgrounds",
        "Arrière-plans"},
    {"Lobby",
        {kOptions, kCribOptions, kFindInternetOpponent},
        {kLobbyCloseBox},
        "Online Opponents",
        "Adversaires Internet"},
    {"LobbyAgain",
        {kOptions, kCribOptions, kFindInternetOpponent},
        {kLobbyCloseBox},
        "Online Opponents",
        "Adversaires Internet"},
};

struct Walk
{
    const char* name;
    bool french;
    // Plays online against a second copy of the program, which then dies.
    bool againstAPeer;
};

constexpr Walk kWalks[] {{"English", false, true}, {"French", true, false}};

// Looks at the screen now and then until `holds` (each look runs X tools, which the program
// under test needs the processor for).
bool eventually(const std::function<bool()>& holds, std::chrono::milliseconds deadline = 20s)
{
    QElapsedTimer sinceLastLook;
    return waitUntil(
        [&] {
            if (sinceLastLook.isValid() && sinceLastLook.elapsed() < 200) {
                return false;
            }
            sinceLastLook.restart();
            return holds();
        },
        deadline);
}

// True when `holds` at every look during `period`.
bool throughout(const std::function<bool()>& holds, std::chrono::milliseconds period)
{
    bool held = true;
    (void)eventually(
        [&] {
            held = held && holds();
            return !held;
        },
        period);
    return held;
}

class WindowManagerTest : public ::testing::TestWithParam<Walk>
{
protected:
    WindowManagerTest()
        : desktop(kScreenWidth, kScreenHeight, "openbox")
    { }

    [[nodiscard]] XWindow top() const
    {
        const std::vector<XWindow> stacking = desktop.clientStacking();
        return stacking.empty() ? 0 : stacking.back();
    }

    [[nodiscard]] bool onTopAndActive(XWindow window) const
    {
        return window != 0 && top() == window && desktop.activeWindow() == window;
    }

    [[nodiscard]] bool titledOnTopAndActive(const std::string& title) const
    {
        const XWindow shown = top();
        return shown != 0 && desktop.title(shown) == title && desktop.activeWindow() == shown;
    }

    [[nodiscard]] std::string stackingSeen() const
    {
        std::ostringstream seen;
        seen << "stacking, bottom to top:";
        for (const XWindow window : desktop.clientStacking()) {
            const QRect place = desktop.geometry(window);
            seen << " [0x" << std::hex << window << std::dec << " \"" << desktop.title(window)
                 << "\" " << place.width() << "x" << place.height() << "]";
        }
        seen << "; active 0x" << std::hex << desktop.activeWindow();
        return seen.str();
    }

    // The start window is found by its title; the backdrop is the other window that covers
    // the screen.
    [[nodiscard]] bool findStartWindowAndBackdrop()
    {
        for (const XWindow window : desktop.clientStacking()) {
            if (desktop.title(window) == "Cribbage Corvandel") {
                gameWindow = window;
            } else if (desktop.geometry(window) == QRect(0, 0, kScreenWidth, kScreenHeight)) {
                backdrop = window;
            }
        }
        return gameWindow != 0 && backdrop != 0;
    }

    [[nodiscard]] bool startWindowAboveTheBackdrop() const
    {
        const std::vector<XWindow> stacking = desktop.clientStacking();
        const auto backdropAt = std::find(stacking.begin(), stacking.end(), backdrop);
        const auto startAt = std::find(stacking.begin(), stacking.end(), gameWindow);
        return backdropAt < startAt && onTopAndActive(gameWindow);
    }

    [[nodiscard]] std::string titleOf(const ScreenRow& row) const
    {
        const char* title = GetParam().french ? row.french : row.english;
        return title == nullptr ? gameTitle() : std::string(title);
    }

    [[nodiscard]] std::string gameTitle() const
    {
        return GetParam().french ? "Rideror Corvandel" : "Cribbage Corvandel";
    }

    // Agrees to the terms and presses PLAY (clicks on one place, as each comes up, until the
    // game window covers the screen).
    static bool pressPlay(const VirtualScreen& screen, const std::function<int()>& gameWidth)
    {
        return eventually(
            [&] {
                screen.give(kAgreeThenPlay);
                return eventually([&] { return gameWidth() == kScreenWidth; }, 1500ms);
            },
            120s);
    }

    void walkRow(const ScreenRow& row)
    {
        SCOPED_TRACE(row.name);
        const std::string title = titleOf(row);
        for (const Input& input : row.open) {
            desktop.give(input);
        }
        if (row.english == nullptr) {
            // A panel of the game window, which nothing outside tells apart: it stays on top
            // while the window manager passes on what opens it.
            EXPECT_TRUE(throughout([&] { return titledOnTopAndActive(title); }, 1500ms))
                << "the game window is not the top, active window; " << stackingSeen();
        } else {
            EXPECT_TRUE(eventually([&] { return titledOnTopAndActive(title); }))
                << "\"" << title << "\" is not the top, active window; " << stackingSeen();
        }
        for (const Input& input : row.close) {
            desktop.give(input);
        }
        EXPECT_TRUE(eventually([&] { return onTopAndActive(gameWindow); }))
            << "closing \"" << title << "\" did not give the game window back; " << stackingSeen();
    }

    // The start window comes up over the backdrop; clicks on the backdrop while it comes up
    // and once start-up is over leave it on top with the focus.
    void walkStartUp()
    {
        {
            SCOPED_TRACE("StartWindowWhileTheBackdropIsClickedDuringStartUp");
            ASSERT_TRUE(eventually([&] { return findStartWindowAndBackdrop(); }, 180s))
                << "no start window over a backdrop; " << stackingSeen();
            for (int clicks = 0; clicks < 8; ++clicks) {
                desktop.give(kBackdropCorner);
                EXPECT_TRUE(throughout([&] { return startWindowAboveTheBackdrop(); }, 500ms))
                    << "after click " << clicks + 1 << "; " << stackingSeen();
            }
        }
        SCOPED_TRACE("StartWindowWhenTheBackdropIsClickedAfterStartUp");
        ASSERT_TRUE(eventually(
            [&] { return desktop.geometry(gameWindow).height() == kStartWindowHeight; }, 60s));
        EXPECT_TRUE(throughout([&] { return startWindowAboveTheBackdrop(); }, 5s));
        for (int clicks = 0; clicks < 2; ++clicks) {
            desktop.give(kBackdropCorner);
            EXPECT_TRUE(throughout([&] { return startWindowAboveTheBackdrop(); }, 500ms))
                << stackingSeen();
        }
    }

    // The opponent's program (on a bare screen of its own) and this one find each other in the
    // lobby and begin an online game; then the opponent's program dies.
    void loseTheOpponentInAnOnlineGame(const VirtualScreen& peerScreen, GameProcess& peer)
    {
        SCOPED_TRACE("LostLinkPanelAfterTheOpponentsProgramDies");
        ASSERT_TRUE(pressPlay(peerScreen, [&] {
            const std::vector<XWindow> shown = peerScreen.shownWindowsTitled("Cribbage Corvandel");
            return shown.empty() ? 0 : peerScreen.geometry(shown.front()).width();
        })) << "the opponent's game window never covered its screen";
        for (const Input& input : {kOptions, kCribOptions, kFindInternetOpponent}) {
            peerScreen.give(input);
        }
        ASSERT_TRUE(
            eventually([&] { return !peerScreen.shownWindowsTitled("Online Opponents").empty(); }));

        // This player goes on the lobby's list, then the opponent finds it there.
        for (const Input& input : {kOptions, kCribOptions, kFindInternetOpponent}) {
            desktop.give(input);
        }
        ASSERT_TRUE(eventually([&] { return titledOnTopAndActive("Online Opponents"); }))
            << stackingSeen();
        for (const auto& [screen, name] :
            {std::pair<const VirtualScreen*, const char*> {&desktop, "Alice"},
                {&peerScreen, "Bob"}}) {
            for (const Input& input : {kLobbyName, kSelectAll}) {
                screen->give(input);
            }
            screen->type(name);
            screen->give(kFindOpponent);
        }
        // Each click lands on nothing until its panel shows: ask, accept, play now.
        ASSERT_TRUE(eventually(
            [&] {
                peerScreen.give(kFirstOpponent);
                desktop.give(kAccept);
                peerScreen.give(kPlayNow);
                return eventually([&] { return onTopAndActive(gameWindow); }, 3s);
            },
            90s))
            << "the online game never began; " << stackingSeen();
        ASSERT_TRUE(throughout([&] { return onTopAndActive(gameWindow); }, 3s)) << stackingSeen();

        peer.kill();
        EXPECT_TRUE(eventually([&] { return titledOnTopAndActive("Online Opponents"); }, 30s))
            << "the lost-link panel is not on top; " << stackingSeen();
        desktop.give(kPcContinue);
        EXPECT_TRUE(eventually([&] { return onTopAndActive(gameWindow); })) << stackingSeen();
    }

    VirtualScreen desktop;
    XWindow gameWindow = 0;
    XWindow backdrop = 0;
};

TEST_P(WindowManagerTest, EveryWindowOpenedStandsOnTopWithTheFocusAndClosingGivesTheGameBack)
{
    const Walk& walk = GetParam();
    ASSERT_EQ(desktop.problem(), "") << "the test needs its own screen with a window manager";

    platform::Settings settings;
    std::unique_ptr<LobbyServerProcess> lobbyServer;
    std::unique_ptr<VirtualScreen> peerScreen;
    std::unique_ptr<GameProcess> peer;
    if (walk.againstAPeer) {
        lobbyServer = std::make_unique<LobbyServerProcess>(CORVANDEL_LOBBY_SERVER_PROGRAM, "");
        ASSERT_NE(lobbyServer->port(), 0) << lobbyServer->said();
        settings.LobbyHost = "http://127.0.0.1:" + std::to_string(lobbyServer->port());
        settings.PeerPort = freeLoopbackPort();
        settings.LocalAddress = "127.0.0.1";
        peerScreen = std::make_unique<VirtualScreen>(kScreenWidth, kScreenHeight, "");
        ASSERT_EQ(peerScreen->problem(), "");
        platform::Settings peerSettings = settings;
        // A second copy on one machine takes another address to be a player apart.
        peerSettings.LocalAddress = "127.0.0.2";
        peer = std::make_unique<GameProcess>(*peerScreen, peerSettings);
        ASSERT_EQ(peer->problem(), "");
    }
    GameProcess game(desktop, settings);
    ASSERT_EQ(game.problem(), "");

    walkStartUp();
    if (walk.french) {
        desktop.give(kLanguageLink);
        ASSERT_TRUE(eventually([&] { return desktop.title(gameWindow) == gameTitle(); }));
    }
    ASSERT_TRUE(pressPlay(desktop, [&] { return desktop.geometry(gameWindow).width(); }))
        << "the game window never covered the screen; " << stackingSeen();
    EXPECT_TRUE(eventually([&] { return onTopAndActive(gameWindow); })) << stackingSeen();
    for (const ScreenRow& row : kScreenRows) {
        walkRow(row);
    }
    if (walk.againstAPeer) {
        loseTheOpponentInAnOnlineGame(*peerScreen, *peer);
    }

    ASSERT_TRUE(game.running()) << "a quit countdown went on to its end";
    desktop.give(kGameCloseBox);
    EXPECT_TRUE(game.endsWithinCleanly(30s)) << "the quit countdown did not end the program";
}

INSTANTIATE_TEST_SUITE_P(
    Walks, WindowManagerTest, ::testing::ValuesIn(kWalks), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::testing
