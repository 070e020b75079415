// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a screen with a real window manager (openbox, or icewm with its taskbar, on
// Xvfb), where the game window covers the monitor in its full-screen state, above any panel:
// each window the player opens stands on top of the window manager's stacking with the focus,
// and closing it gives the game window back; minimised by its own box and chosen again, the
// game covers the screen as before, and chosen while a window shown modally over it is
// minimised, it has that window on top; the start window takes the focus from the splash as it
// shows, and the backdrop stays under it, out of the taskbar, whatever the player clicks. Each
// walk runs in a program of its own; the English walk also plays online against a second copy of
// the program and kills it, for the lost-link panel.

#include "FailureWitness.h"
#include "GamePlaces.h"
#include "GameProcess.h"
#include "ScreenCover.h"
#include "ScreenLooks.h"
#include "VirtualScreen.h"
#include "platform/Settings.h"
#include "support/LobbyServerProcess.h"
#include "support/LoopbackPort.h"
#include "support/TestOutput.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;

// What the player waits to see, once an input is given, before the next input.
enum class Then
{
    // The row's window on top with the focus.
    RowWindow,
    // The about box on top with the focus.
    AboutBox,
    // The options menu shows in its place over the game, or gives way to what its entry opens.
    OptionsMenuChanges,
    // The quit countdown shows over the play area, the game window staying on top with the focus.
    QuitCountdown,
};

struct Step
{
    Input input;
    Then then = Then::RowWindow;
};

constexpr Step kOpenOptions {kOptions, Then::OptionsMenuChanges};
constexpr Step kOpenCribOptions {kCribOptions, Then::OptionsMenuChanges};
constexpr Step kOpenAboutBox {kAboutGame, Then::AboutBox};

struct ScreenRow
{
    const char* name;
    std::array<Step, 3> open;
    // Nothing: the window closes by itself.
    std::array<Input, 1> close;
    // The window on top once open; nullptr for the game window itself.
    const char* english;
    const char* french;
    // Its places are those of the options menu and the window system's keys, the same on every
    // screen; the others are where they are on a 1024 x 768 screen.
    bool onEveryScreen = false;
};

constexpr const char* kAboutBoxEnglish = "About Cribbage";
constexpr const char* kAboutBoxFrench = "À-Propos Rideror";

// The quit countdown first: the rest of the walk outlasts a countdown that a missed Cancel would
// leave running, and the end of the walk finds the program still there.
constexpr ScreenRow kScreenRows[] {
    {"QuitCountdown", {{{kGameCloseBox, Then::QuitCountdown}}}, {kQuitCancel}, nullptr, nullptr},
    {"QuitCountdownAgainFromTheWindowSystem",
        {{{kWindowSystemClose, Then::QuitCountdown}}},
        {kQuitCancel},
        nullptr,
        nullptr},
    {"Statistics",
        {kOpenOptions, {kStatistics}},
        {kStatisticsCloseBox},
        "Cribbage Scores",
        "Rideror Pointages"},
    {"StatisticsAgainClosedByTheWindowSystem",
        {kOpenOptions, {kStatistics}},
        {kWindowSystemClose},
        "Cribbage Scores",
        "Rideror Pointages",
        true},
    {"Instructions",
        {kOpenOptions, {kInstructions}},
        {kInstructionsCloseBox},
        "Instructions Cribbage",
        "Instructions Rideror"},
    {"InstructionsAgainClosedByTheWindowSystem",
        {kOpenOptions, {kInstructions}},
        {kWindowSystemClose},
        "Instructions Cribbage",
        "Instructions Rideror",
        true},
    {"AboutBoxClosingByItself",
        {kOpenOptions, {kAboutGame}},
        {},
        kAboutBoxEnglish,
        kAboutBoxFrench,
        true},
    {"UpdaterFromTheAboutBox",
        {kOpenOptions, kOpenAboutBox, {kVerifyRecentVersion}},
        {kUpdaterCloseBox},
        "Update Cribbage",
        "Mise à Jour Rideror"},
    {"UpdaterAgainClosedByTheWindowSystem",
        {kOpenOptions, kOpenAboutBox, {kVerifyRecentVersion}},
        {kWindowSystemClose},
        "Update Cribbage",
        "Mise à Jour Rideror"},
    {"OwnPictureChooser",
        {kOpenOptions, {kBackgrounds}},
        {kChooserCloseBox},
        "Backgrounds",
        "Arrière-plans"},
    {"OwnPictureChooserAgainClosedByTheWindowSystem",
        {kOpenOptions, {kBackgrounds}},
        {kWindowSystemClose},
        "Backgrounds",
        "Arrière-plans",
        true},
    // The crib options stay open over the game after the lobby closes: the second time, the
    // menu's giving way tells that its entry was taken.
    {"Lobby",
        {kOpenOptions, kOpenCribOptions, {kFindInternetOpponent}},
        {kLobbyCloseBox},
        "Online Opponents",
        "Adversaires Internet"},
    {"LobbyAgain",
        {kOpenOptions, kOpenCribOptions, {kFindInternetOpponent}},
        {kLobbyCloseBox},
        "Online Opponents",
        "Adversaires Internet"},
};

// A desktop as a player may have it: a window manager, with the panel it keeps, at a screen size.
struct DesktopKind
{
    const char* windowManager;
    // The panel stands along an edge of the screen, where it reserves room for itself.
    bool hasPanel;
    int width;
    int height;
};

constexpr DesktopKind kOpenbox {"openbox", false, kScreenWidth, kScreenHeight};
// A taskbar at the bottom of the screen, as most desktops keep one.
constexpr DesktopKind kIceWm {"icewm", true, kScreenWidth, kScreenHeight};
constexpr DesktopKind kSmallOpenbox {"openbox", false, 800, 600};

struct Walk
{
    const char* name;
    bool french;
    // Plays online against a second copy of the program, which then dies.
    bool againstAPeer;
    DesktopKind desktop = kOpenbox;
};

constexpr Walk kWalks[] {
    {"English", false, true},
    {"French", true, false},
    {"IceWmWithItsTaskbar", false, false, kIceWm},
    {"OpenboxAt800x600", false, false, kSmallOpenbox},
};

constexpr const char* kStartWindowTitle = "Cribbage Corvandel";
constexpr const char* kSplashTitle = "About Cribbage";
// The about box closes itself on its own timer of a few seconds.
constexpr auto kAboutBoxClosingDeadline = 90s;

class WindowManagerTest : public ::testing::TestWithParam<Walk>
{
protected:
    WindowManagerTest()
        : desktop(
            GetParam().desktop.width, GetParam().desktop.height, GetParam().desktop.windowManager)
        , witness(GetParam().name)
    {
        witness.watch(desktop);
    }

    [[nodiscard]] int width() const { return GetParam().desktop.width; }
    [[nodiscard]] int height() const { return GetParam().desktop.height; }

    [[nodiscard]] XWindow activeWindow() const { return settledActiveWindow(desktop); }

    [[nodiscard]] XWindow top() const
    {
        const std::vector<XWindow> stacking = desktop.clientStacking();
        return stacking.empty() ? 0 : stacking.back();
    }

    [[nodiscard]] bool onTopAndActive(XWindow window) const
    {
        return window != 0 && activeWindow() == window && top() == window;
    }

    [[nodiscard]] bool titledOnTopAndActive(const std::string& title) const
    {
        return corvandel::testing::titledOnTopAndActive(desktop, title);
    }

    [[nodiscard]] std::string stackingSeen() const { return desktop.stackingSeen(); }

    [[nodiscard]] bool titledActive(const std::string& title) const
    {
        const XWindow active = activeWindow();
        return active != 0 && desktop.title(active) == title;
    }

    // The start window is found by its title; the backdrop is the other window that covers
    // the screen.
    [[nodiscard]] bool findStartWindowAndBackdrop()
    {
        for (const XWindow window : desktop.clientStacking()) {
            if (desktop.title(window) == kStartWindowTitle) {
                gameWindow = window;
            } else if (desktop.geometry(window) == QRect(0, 0, width(), height())) {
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

    // The status line's place on the screen: the play area covers it from its top left corner.
    [[nodiscard]] QRect statusLine() const { return QRect(28, height() - 16, width() - 56, 15); }

    // Whether the window of that title shows: on top with the focus on the desktop, mapped on a
    // bare screen.
    [[nodiscard]] bool windowShows(const VirtualScreen& screen, const std::string& title) const
    {
        return &screen == &desktop ? titledOnTopAndActive(title)
                                   : !screen.shownWindowsTitled(title).empty();
    }

    // Gives the step's input and waits for what it opens, the window of `title` for the row's
    // window; false when that never came.
    bool take(const VirtualScreen& screen, const Step& step, const std::string& title)
    {
        const QImage before = screen.screenshot();
        screen.give(step.input);
        bool came = false;
        switch (step.then) {
        case Then::RowWindow:
        case Then::AboutBox: {
            const std::string shown = step.then == Then::RowWindow
                ? title
                : (GetParam().french ? kAboutBoxFrench : kAboutBoxEnglish);
            came = eventually([&] { return windowShows(screen, shown); });
            EXPECT_TRUE(came) << "\"" << shown << "\" is not the top, active window; "
                              << screen.stackingSeen();
            break;
        }
        case Then::OptionsMenuChanges:
            came = eventually([&] { return changedAt(screen, before, kOptionsMenu); });
            EXPECT_TRUE(came) << "the options menu did not change at the click; "
                              << screen.stackingSeen();
            break;
        case Then::QuitCountdown:
            // A panel of the game window, which nothing outside tells apart: the game window
            // stays on top while the window manager passes on what opens it.
            EXPECT_TRUE(throughout([&] { return titledOnTopAndActive(gameTitle()); }, 1500ms))
                << "the game window is not the top, active window; " << stackingSeen();
            came = eventually([&] { return changedAt(screen, before, kQuitCountdown); });
            EXPECT_TRUE(came) << "the quit countdown never showed; " << stackingSeen();
            break;
        }
        return came;
    }

    // Opens the window of `title` step by step, each step once the one before has shown what it
    // opens; false when something never came.
    bool open(const VirtualScreen& screen, std::span<const Step> steps, const std::string& title)
    {
        for (const Step& step : steps) {
            if (step.input.kind != Input::Kind::None && !take(screen, step, title)) {
                return false;
            }
        }
        return true;
    }

    void walkRow(const ScreenRow& row)
    {
        const FailureWitness::Part part(witness, row.name);
        const std::string title = titleOf(row);
        const QImage beforeTheRow = desktop.screenshot();
        if (!open(desktop, row.open, title)) {
            return;
        }
        for (const Input& input : row.close) {
            desktop.give(input);
        }
        if (row.english == nullptr) {
            EXPECT_TRUE(eventually([&] {
                const QImage now = desktop.screenshot();
                return !now.isNull()
                    && shareAlike(now, beforeTheRow, kQuitCountdown) >= kMostOfAPlace;
            })) << "Cancel left the quit countdown showing";
        }
        const bool closesByItself = row.close.front().kind == Input::Kind::None;
        EXPECT_TRUE(eventually([&] { return onTopAndActive(gameWindow); },
            closesByItself ? kAboutBoxClosingDeadline : kStateDeadline))
            << "closing \"" << title << "\" did not give the game window back; " << stackingSeen();
    }

    // The start window takes the focus from the splash as it shows and comes up over the
    // backdrop, which is full screen and out of the taskbars; clicks on the backdrop while it
    // comes up and once start-up is over leave the start window on top with the focus.
    void walkStartUp()
    {
        {
            const FailureWitness::Part part(
                witness, "StartWindowTakesTheFocusFromTheSplashAsItShows");
            ASSERT_TRUE(eventually([&] { return titledActive(kSplashTitle); }, 180s))
                << stackingSeen();
            // A blink of no focus as the splash goes is waited out; a start window shown with
            // no focus after that is not.
            bool shownWithoutFocus = false;
            EXPECT_TRUE(eventually(
                [&] {
                    const XWindow active = activeWindow();
                    shownWithoutFocus = shownWithoutFocus
                        || (active == 0 && !desktop.shownWindowsTitled(kStartWindowTitle).empty());
                    return active != 0 && desktop.title(active) == kStartWindowTitle;
                },
                60s))
                << stackingSeen();
            EXPECT_FALSE(shownWithoutFocus)
                << "the start window showed with no window active for longer than a blink";
        }
        const Input backdropCorner = backdropCornerOn(height());
        {
            const FailureWitness::Part part(
                witness, "StartWindowWhileTheBackdropIsClickedDuringStartUp");
            ASSERT_TRUE(eventually([&] { return findStartWindowAndBackdrop(); }, 180s))
                << "no start window over a backdrop; " << stackingSeen();
            EXPECT_TRUE(hasStates(desktop, backdrop, {kFullScreen, kSkipTaskbar, kSkipPager}))
                << "the backdrop is not full screen out of the taskbars and pagers; "
                << stackingSeen();
            for (int clicks = 0; clicks < 8; ++clicks) {
                desktop.give(backdropCorner);
                EXPECT_TRUE(throughout([&] { return startWindowAboveTheBackdrop(); }, 500ms))
                    << "after click " << clicks + 1 << "; " << stackingSeen();
            }
        }
        const FailureWitness::Part part(witness, "StartWindowWhenTheBackdropIsClickedAfterStartUp");
        ASSERT_TRUE(eventually(
            [&] { return desktop.geometry(gameWindow).height() == kStartWindowHeight; }, 60s));
        EXPECT_TRUE(throughout([&] { return startWindowAboveTheBackdrop(); }, 5s));
        for (int clicks = 0; clicks < 2; ++clicks) {
            desktop.give(backdropCorner);
            EXPECT_TRUE(throughout([&] { return startWindowAboveTheBackdrop(); }, 500ms))
                << stackingSeen();
        }
    }

    [[nodiscard]] bool gameWindowCoversTheScreen() const
    {
        return onTopAndActive(gameWindow)
            && coversTheScreenAbovePanels(desktop, gameWindow, QRect(0, 0, width(), height()));
    }

    [[nodiscard]] std::string gameCoverSeen() const
    {
        return "game " + coverSeen(desktop, gameWindow) + "; " + stackingSeen();
    }

    // Over the whole monitor in the full-screen state, above the panel, and the status line
    // shows the game's own pixels, not the panel's; a screenshot is left to look at.
    void checkTheGameWindowCoversTheScreen()
    {
        const FailureWitness::Part part(witness, "GameWindowCoversTheScreenAboveThePanel");
        EXPECT_TRUE(eventually([&] { return gameWindowCoversTheScreen(); }))
            << "the game window is not full screen over the monitor above every panel; "
            << gameCoverSeen();
        const QImage screen = desktop.screenshot();
        ASSERT_FALSE(screen.isNull()) << "xwd could not read the screen (x11-apps)";
        (void)screen.save(QString::fromStdString(
            testOutputPath(std::string("desktop-") + GetParam().name + ".png")));
        EXPECT_LT(shareAlike(screen, bareDesktop, statusLine()), kMostOfAPlace)
            << "the status line shows what the desktop shows there";
    }

    // The game's own minimise box puts it away; chosen again in a taskbar it covers the screen
    // as before.
    void walkGameMinimisedThenChosenAgain()
    {
        const FailureWitness::Part part(witness, "GameMinimisedByItsBoxThenChosenAgain");
        desktop.give(gameMinimiseBoxOn(width()));
        EXPECT_TRUE(eventually([&] { return !desktop.viewable(gameWindow); }))
            << "the minimise box left the game window shown; " << gameCoverSeen();
        desktop.activate(gameWindow);
        EXPECT_TRUE(eventually([&] { return gameWindowCoversTheScreen(); }))
            << "the game window chosen again does not cover the screen; " << gameCoverSeen();
    }

    // A window shown modally over the game and minimised is on top with the focus once the
    // player chooses the game in a taskbar: alone, it comes back at once (icewm); minimised with
    // the game (openbox), it comes back with it.
    void walkModalWindowMinimisedThenTheGameChosen()
    {
        const FailureWitness::Part part(witness, "StatisticsMinimisedComeBackWhenTheGameIsChosen");
        const std::string title = GetParam().french ? "Rideror Pointages" : "Cribbage Scores";
        ASSERT_TRUE(open(desktop, std::array {kOpenOptions, Step {kStatistics}}, title));
        const XWindow statistics = top();
        desktop.minimise(statistics);
        desktop.activate(gameWindow);
        EXPECT_TRUE(eventually([&] {
            return desktop.viewable(statistics) && onTopAndActive(statistics);
        })) << "choosing the game did not bring the minimised statistics back; "
            << stackingSeen();
        desktop.give(kWindowSystemClose);
        EXPECT_TRUE(eventually([&] { return onTopAndActive(gameWindow); })) << stackingSeen();
    }

    // The opponent's program (on a bare screen of its own) and this one find each other in the
    // lobby and begin an online game; then the opponent's program dies.
    void loseTheOpponentInAnOnlineGame(GameProcess& peer)
    {
        const FailureWitness::Part part(witness, "LostLinkPanelAfterTheOpponentsProgramDies");
        const VirtualScreen& peerSide = *peerScreen;
        const auto peerGame = [&] {
            const std::vector<XWindow> shown = peerSide.shownWindowsTitled("Cribbage Corvandel");
            return shown.empty() ? QRect() : peerSide.geometry(shown.front());
        };
        ASSERT_TRUE(eventually([&] { return peerGame().height() == kStartWindowHeight; }, 180s))
            << "the opponent's start window never showed";
        ASSERT_TRUE(pressPlay(peerSide, peerGame, kScreenWidth, kScreenHeight))
            << "the opponent's game window never covered its screen";
        const std::array lobbySteps {kOpenOptions, kOpenCribOptions, Step {kFindInternetOpponent}};
        ASSERT_TRUE(open(peerSide, lobbySteps, "Online Opponents"));

        // This player goes on the lobby's list, then the opponent finds it there.
        ASSERT_TRUE(open(desktop, lobbySteps, "Online Opponents"));
        for (const auto& [screen, name] :
            {std::pair<const VirtualScreen*, const char*> {&desktop, "Alice"},
                {&peerSide, "Bob"}}) {
            for (const Input& input : {kLobbyName, kSelectAll}) {
                screen->give(input);
            }
            screen->type(name);
            screen->give(kFindOpponent);
        }
        // The opponent asks once this player is on his list (a click on the empty list does
        // nothing): this player accepts once the request panel shows, and he begins once PLAY
        // NOW shows to him.
        const QImage beforeTheRequest = desktop.screenshot();
        ASSERT_TRUE(eventually(
            [&] {
                peerSide.give(kFirstOpponent);
                return eventually(
                    [&] { return changedAt(desktop, beforeTheRequest, around(kAccept)); }, 10s);
            },
            120s))
            << "the request panel never showed; " << stackingSeen();
        const QImage beforeTheAcceptance = peerSide.screenshot();
        desktop.give(kAccept);
        ASSERT_TRUE(eventually([&] {
            return changedAt(peerSide, beforeTheAcceptance, around(kPlayNow));
        })) << "PLAY NOW never showed to the opponent";
        peerSide.give(kPlayNow);
        ASSERT_TRUE(eventually([&] { return onTopAndActive(gameWindow); }))
            << "the online game never began; " << stackingSeen();
        ASSERT_TRUE(throughout([&] { return onTopAndActive(gameWindow); }, 3s)) << stackingSeen();

        peer.kill();
        EXPECT_TRUE(eventually([&] { return titledOnTopAndActive("Online Opponents"); }))
            << "the lost-link panel is not on top; " << stackingSeen();
        desktop.give(kPcContinue);
        EXPECT_TRUE(eventually([&] { return onTopAndActive(gameWindow); })) << stackingSeen();
    }

    VirtualScreen desktop;
    // The opponent's screen, for a walk against a peer.
    std::unique_ptr<VirtualScreen> peerScreen;
    // Declared after the screens it watches, which outlive it.
    FailureWitness witness;
    // The screen before the program ran.
    QImage bareDesktop;
    XWindow gameWindow = 0;
    XWindow backdrop = 0;
};

TEST_P(WindowManagerTest, EveryWindowOpenedStandsOnTopWithTheFocusAndClosingGivesTheGameBack)
{
    const Walk& walk = GetParam();
    ASSERT_EQ(desktop.problem(), "") << "the test needs its own screen with a window manager";
    if (walk.desktop.hasPanel) {
        ASSERT_TRUE(eventually([&] { return !desktop.panels().empty(); }))
            << walk.desktop.windowManager << " shows no panel";
    }
    bareDesktop = desktop.screenshot();
    ASSERT_FALSE(bareDesktop.isNull()) << "xwd could not read the screen (x11-apps)";

    platform::Settings settings;
    // Held until both programs have ended.
    const ReservedPort peerPort;
    std::unique_ptr<LobbyServerProcess> lobbyServer;
    std::unique_ptr<GameProcess> peer;
    if (walk.againstAPeer) {
        lobbyServer = std::make_unique<LobbyServerProcess>(CORVANDEL_LOBBY_SERVER_PROGRAM, "");
        ASSERT_NE(lobbyServer->port(), 0) << lobbyServer->said();
        settings.LobbyHost = "http://127.0.0.1:" + std::to_string(lobbyServer->port());
        ASSERT_NE(peerPort.port(), 0) << "the kernel gave no port";
        settings.PeerPort = peerPort.port();
        settings.LocalAddress = "127.0.0.1";
        peerScreen = std::make_unique<VirtualScreen>(kScreenWidth, kScreenHeight, "");
        ASSERT_EQ(peerScreen->problem(), "");
        witness.watch(*peerScreen, "opponent");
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
    ASSERT_TRUE(pressPlay(
        desktop, [&] { return desktop.geometry(gameWindow); }, width(), height()))
        << "the game window never covered the screen; " << stackingSeen();
    EXPECT_TRUE(eventually([&] { return onTopAndActive(gameWindow); })) << stackingSeen();
    checkTheGameWindowCoversTheScreen();
    walkGameMinimisedThenChosenAgain();
    const bool fullSizePlaces = width() == kScreenWidth && height() == kScreenHeight;
    for (const ScreenRow& row : kScreenRows) {
        if (row.onEveryScreen || fullSizePlaces) {
            walkRow(row);
        }
    }
    walkModalWindowMinimisedThenTheGameChosen();
    if (walk.againstAPeer) {
        loseTheOpponentInAnOnlineGame(*peer);
    }

    ASSERT_TRUE(game.running()) << "a quit countdown went on to its end";
    desktop.give(gameCloseBoxOn(width()));
    EXPECT_TRUE(game.endsWithinCleanly(60s)) << "the quit countdown did not end the program";
}

INSTANTIATE_TEST_SUITE_P(
    Walks, WindowManagerTest, ::testing::ValuesIn(kWalks), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::testing
