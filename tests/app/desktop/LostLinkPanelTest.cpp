// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a screen with openbox, in an online game whose opponent's program goes away:
// the lost-link panel stands on top, left unanswered past the move time limit, and then PC
// continue still gives the game window back, where the computer plays on in the opponent's place.
// The opponent is the test itself, listed in the lobby and calling from an address of its own.

#include "FailureWitness.h"
#include "GamePlaces.h"
#include "GameProcess.h"
#include "ScreenCover.h"
#include "ScreenLooks.h"
#include "VirtualScreen.h"
#include "online/LobbyRequests.h"
#include "platform/Settings.h"
#include "support/LobbyServerProcess.h"
#include "support/LoopbackPort.h"
#include "support/PlainSocket.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kOpponentAddress = "127.0.0.2";
constexpr const char* kGameTitle = "Cribbage Corvandel";
constexpr const char* kLobbyTitle = "Online Opponents";
// Past the move time limit of 30 s.
constexpr auto kPastTheMoveLimit = 35s;
// Where the computer's card shows once it has cut for the deal: the top of its right part, where
// the closed deck alone never stands and the tooltip under the pointer never comes.
constexpr QRect kComputersCutCard(486, 326, 36, 72);
// How much of that place a card face changes at the least; nothing else changes it.
constexpr int kCardFacePixels = 1200;

class LostLinkPanelTest : public ::testing::Test
{
protected:
    LostLinkPanelTest() { witness.watch(screen); }

    [[nodiscard]] bool onTopAndActive(const std::string& title) const
    {
        return titledOnTopAndActive(screen, title);
    }

    [[nodiscard]] QRect gameWindow() const
    {
        const std::vector<XWindow> shown = screen.shownWindowsTitled(kGameTitle);
        return shown.empty() ? QRect() : screen.geometry(shown.front());
    }

    // The opponent, Bob, lists himself in the lobby; true once the lobby lists Alice to him.
    [[nodiscard]] bool bobFindsAlice() const
    {
        online::ListRequestValues values;
        values.PlayerName = "Bob";
        values.LocalComputerName = "BOBPC";
        values.WinLossText = "0 / 0";
        PlainSocket web(kOpponentAddress, "127.0.0.1", lobby.port());
        const std::optional<PlainReply> reply =
            web.get(online::lobbyUrl("", 1, "", online::ListRequest(values)));
        return reply && reply->body.find("Alice") != std::string::npos;
    }

    VirtualScreen screen {kScreenWidth, kScreenHeight, "openbox"};
    LobbyServerProcess lobby {CORVANDEL_LOBBY_SERVER_PROGRAM, ""};
    // Held from before the program starts until after it ends.
    ReservedPort peerPort;
    // Declared after the screen it watches, which outlives it.
    FailureWitness witness {"LostLinkPanel"};
};

TEST_F(LostLinkPanelTest, PcContinuePastTheMoveLimitLetsTheComputerPlayOn)
{
    ASSERT_EQ(screen.problem(), "") << "the test needs its own screen with a window manager";
    ASSERT_NE(lobby.port(), 0) << lobby.said();
    platform::Settings settings;
    settings.LobbyHost = "http://127.0.0.1:" + std::to_string(lobby.port());
    ASSERT_NE(peerPort.port(), 0) << "the kernel gave no port";
    settings.PeerPort = peerPort.port();
    settings.LocalAddress = "127.0.0.1";
    GameProcess game(screen, settings);
    ASSERT_EQ(game.problem(), "");

    {
        const FailureWitness::Part part(witness, "AliceGoesOnTheLobbysList");
        ASSERT_TRUE(eventually([&] { return gameWindow().height() == kStartWindowHeight; }, 180s))
            << "the start window never showed; " << screen.stackingSeen();
        ASSERT_TRUE(pressPlay(
            screen, [&] { return gameWindow(); }, kScreenWidth, kScreenHeight))
            << "the game window never covered the screen; " << screen.stackingSeen();
        QImage before = screen.screenshot();
        screen.give(kOptions);
        ASSERT_TRUE(eventually([&] { return changedAt(screen, before, kOptionsMenu); }))
            << "the options menu never showed";
        before = screen.screenshot();
        screen.give(kCribOptions);
        ASSERT_TRUE(eventually([&] { return changedAt(screen, before, kOptionsMenu); }))
            << "the options menu did not give way to the crib options";
        screen.give(kFindInternetOpponent);
        ASSERT_TRUE(eventually([&] { return onTopAndActive(kLobbyTitle); }))
            << screen.stackingSeen();
        for (const Input& input : {kLobbyName, kSelectAll}) {
            screen.give(input);
        }
        screen.type("Alice");
        screen.give(kFindOpponent);
        ASSERT_TRUE(eventually([&] { return bobFindsAlice(); }));
    }

    // Bob asks Alice; she accepts, he begins, and the game runs with Alice to cut first.
    PlainSocket bob(kOpponentAddress, "127.0.0.1", peerPort.port());
    {
        const FailureWitness::Part part(witness, "BobAsksAliceAcceptsTheGameBegins");
        ASSERT_TRUE(bob.open());
        // ACCEPT takes clicks once the request panel shows; her acceptance then reaches Bob.
        ASSERT_TRUE(eventually(
            [&] {
                screen.give(kAccept);
                return eventually([&] { return bob.unreadBytes() > 0; }, 10s);
            },
            60s))
            << "Alice's acceptance never came; " << screen.stackingSeen();
        ASSERT_TRUE(bob.sendAll("Request|Let Us Begin Game Now"));
        ASSERT_TRUE(eventually([&] { return onTopAndActive(kGameTitle); }))
            << "the online game never began; " << screen.stackingSeen();
        ASSERT_TRUE(throughout([&] { return onTopAndActive(kGameTitle); }, 4s))
            << screen.stackingSeen();
    }
    // The table before any cut for the deal: on a slow machine the computer may cut before a
    // look taken after PC continue.
    const QImage beforeTheCut = screen.screenshot();
    ASSERT_FALSE(beforeTheCut.isNull())
        << "xwd could not read the screen (scripts/setup installs x11-apps)";

    // Bob's program goes away while Alice owes her cut, and she leaves the panel unanswered
    // past her move's time limit.
    {
        const FailureWitness::Part part(witness, "LostLinkPanelLeftPastTheMoveLimit");
        bob.close();
        ASSERT_TRUE(eventually([&] { return onTopAndActive(kLobbyTitle); }))
            << "the lost-link panel is not on top; " << screen.stackingSeen();
        ASSERT_TRUE(throughout([&] { return onTopAndActive(kLobbyTitle); }, kPastTheMoveLimit))
            << "the panel did not wait for Alice; " << screen.stackingSeen();
    }

    const FailureWitness::Part part(witness, "PcContinueAndTheComputerCuts");
    screen.give(kPcContinue);
    ASSERT_TRUE(eventually([&] { return onTopAndActive(kGameTitle); }))
        << "PC continue did not give the game window back; " << screen.stackingSeen();
    EXPECT_TRUE(eventually([&] {
        const QImage now = screen.screenshot();
        return !now.isNull()
            && pixelsChanged(now, beforeTheCut, kComputersCutCard) >= kCardFacePixels;
    })) << "the computer did not cut for the deal in the opponent's place";
    EXPECT_TRUE(game.running());
}

} // namespace
} // namespace corvandel::testing
