// SPDX-License-Identifier: GPL-3.0-or-later
// Two whole programs in one process, at two loopback addresses, meet in the project's lobby
// server, agree a game and play it to its winner over real loopback sockets through their game
// windows: both show the same deals and scores, the end notice is exchanged, and the link closes.

#include "app/App.h"
#include "forms/Input.h"
#include "lobbyserver/LobbyHttpServer.h"
#include "platform/HttpPageText.h"
#include "platform/TcpPeerSocket.h"
#include "rig/DealRecorder.h"
#include "rig/PlayerMoves.h"
#include "support/Deadline.h"
#include "support/LoopbackPort.h"
#include "support/TestApp.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;
using common::Side;
using engine::GamePhase;
using online::LinkRole;

constexpr auto kLoopbackStep = 50ms;
constexpr const char* kLoopbackLobbyPass = "LoopPass42";

// A player at `address` whose lobby requests and peer link leave from there.
TestAppOptions loopbackPlayer(
    std::uint64_t seed, const std::string& address, std::uint16_t lobbyPort, std::uint16_t peerPort)
{
    TestAppOptions options;
    options.seed = seed;
    platform::Settings settings;
    settings.LobbyHost = "http://127.0.0.1:" + std::to_string(lobbyPort);
    settings.LobbyPassValue = kLoopbackLobbyPass;
    settings.PeerPort = peerPort;
    options.settings = settings;
    options.replaceServices = [address](app::PlatformServices& services) {
        services.pageText =
            std::make_unique<platform::HttpPageText>(platform::PageFetchLimits {}, address);
        services.clientSocket = std::make_unique<platform::TcpPeerSocket>(address);
        services.serverSocket = std::make_unique<platform::TcpPeerSocket>(address);
    };
    return options;
}

std::uint16_t lobbyOnLoopback(lobbyserver::LobbyHttpServer& lobby)
{
    EXPECT_TRUE(lobby.listen("127.0.0.1", 0).ok());
    return lobby.port();
}

// From the launch to a player listed in the open lobby.
void enterLobbyAs(TestApp& game, const std::string& name)
{
    game->start();
    game.advance(kStartWindowReady);
    windows::Form1& form1 = game->form1();
    ASSERT_TRUE(forms::click(form1.start.Option1Agree));
    ASSERT_TRUE(forms::click(form1.start.LblLtsPlay));
    ASSERT_TRUE(forms::click(form1.options.LblMainOps));
    ASSERT_TRUE(forms::click(form1.options.LblShowCribOptions));
    ASSERT_TRUE(forms::click(form1.options.LblWebOpponent));
    windows::FormClientLobby& lobby = game->formClient().lobby;
    ASSERT_TRUE(forms::click(lobby.LblNamePlyr));
    ASSERT_TRUE(forms::typeText(lobby.TxtNamePlyr, name));
    ASSERT_TRUE(forms::click(lobby.LblGoOnline));
    ASSERT_EQ(game->onlineMailbox().ListedFlag, "Listed");
}

bool ended(TestApp& game)
{
    const engine::EngineState& s = game->engine();
    return s.NoGameRunning && s.Winner != Side::None && s.GamePhase == GamePhase::None;
}

class LoopbackGameTest : public ::testing::Test
{
protected:
    // Every text either side sent has been read whole by the other.
    bool quiet()
    {
        const online::PeerLink& s = server->onlinePlay().link();
        const online::PeerLink& c = client->onlinePlay().link();
        return s.textsSent(LinkRole::Server) == c.messagesRead(LinkRole::Client)
            && c.textsSent(LinkRole::Client) == s.messagesRead(LinkRole::Server);
    }

    // Runs both programs until `done`: their sockets on real time, their timers (the link
    // settles each arrival before reading it) on the virtual clock.
    bool bothUntil(const std::function<bool()>& done)
    {
        for (auto passed = 0ms; passed < 10s; passed += kLoopbackStep) {
            if (waitUntil(done, kLoopbackStep)) {
                return true;
            }
            server.advance(kLoopbackStep);
            client.advance(kLoopbackStep);
        }
        return done();
    }

    lobbyserver::LobbyRegistry registry;
    lobbyserver::LobbyScripts scripts {registry, kLoopbackLobbyPass};
    lobbyserver::LobbyHttpServer lobby {scripts};
    std::uint16_t lobbyPort = lobbyOnLoopback(lobby);
    std::uint16_t port = freeLoopbackPort();
    // The listed player, who accepts, and the one who asks.
    TestApp server {loopbackPlayer(101, "127.0.0.2", lobbyPort, port)};
    TestApp client {loopbackPlayer(202, "127.0.0.1", lobbyPort, port)};
};

TEST_F(LoopbackGameTest, TwoProgramsMeetInTheLobbyAndPlayAWholeGameOverLoopback)
{
    ASSERT_NE(port, 0);
    enterLobbyAs(server, "Bea");
    enterLobbyAs(client, "Ann");
    windows::FormClientLobby& clientLobby = client->formClient().lobby;
    windows::FormClientLobby& serverLobby = server->formClient().lobby;
    ASSERT_EQ(clientLobby.LblPickOpponent[1].caption(), "Bea");
    ASSERT_TRUE(forms::click(clientLobby.LblPickOpponent[1]));
    ASSERT_TRUE(bothUntil([&] { return serverLobby.FrameRequest.visible(); }));
    ASSERT_TRUE(forms::click(serverLobby.LblRequestYes));
    ASSERT_TRUE(bothUntil([&] { return clientLobby.LblBeginNow.visible(); }));
    ASSERT_TRUE(forms::click(clientLobby.LblBeginNow));
    ASSERT_TRUE(bothUntil([&] { return server->onlineMailbox().OnlineGame; }));
    online::PeerLink& serverLink = server->onlinePlay().link();
    online::PeerLink& clientLink = client->onlinePlay().link();
    EXPECT_EQ(clientLink.txtLogClient().rfind("Connected to 127.0.0.2\r\n", 0), 0U);
    EXPECT_EQ(serverLink.txtLogServer().rfind("Client Connected. IP : 127.0.0.1\r\n", 0), 0U);
    EXPECT_EQ(server->onlineMailbox().MyRole, "Server");
    EXPECT_EQ(client->onlineMailbox().MyRole, "Client");
    EXPECT_EQ(server->onlineMailbox().OpponentName, "Ann");
    EXPECT_EQ(client->onlineMailbox().OpponentName, "Bea");
    EXPECT_FALSE(server->formClient().visible());
    EXPECT_FALSE(client->formClient().visible());
    EXPECT_EQ(registry.size(), 0U) << "both players left the list for their game";

    DealRecorder serverViews;
    DealRecorder clientViews;
    for (auto passed = 0ms; passed < 2h && !(ended(server) && ended(client));
         passed += kLoopbackStep) {
        while (playerActsOn(server->form1(), server->engine(), server->onlineMailbox().OnlineGame)
            || playerActsOn(client->form1(), client->engine(), false)) {
            ASSERT_TRUE(waitUntil([&] { return quiet(); }));
        }
        server.advance(kLoopbackStep);
        client.advance(kLoopbackStep);
        ASSERT_TRUE(waitUntil([&] { return quiet(); }));
        QCoreApplication::processEvents();
        serverViews.look(server->engine());
        clientViews.look(client->engine());
        ASSERT_TRUE(server->onlineMailbox().OnlineGame || ended(server)) << "the link held";
        ASSERT_TRUE(client->onlineMailbox().OnlineGame || ended(client)) << "the link held";
    }
    ASSERT_TRUE(ended(server) && ended(client));
    ASSERT_EQ(serverViews.views.size(), clientViews.views.size());
    EXPECT_GE(serverViews.views.size(), 6U);
    for (std::size_t i = 0; i < serverViews.views.size(); ++i) {
        EXPECT_EQ(serverViews.views[i], mirrored(clientViews.views[i])) << "view " << i;
    }
    const engine::EngineState& a = server->engine();
    const engine::EngineState& b = client->engine();
    EXPECT_EQ(a.PlayerScore, b.ComputerScore);
    EXPECT_EQ(a.ComputerScore, b.PlayerScore);
    EXPECT_EQ(a.Winner, common::otherSide(b.Winner));
    EXPECT_EQ(std::max(a.PlayerScore, a.ComputerScore), 121);

    // The end notice and its answer go over the link, and the Server closes it.
    for (auto passed = 0ms; passed < 10s; passed += 500ms) {
        server.advance(500ms);
        client.advance(500ms);
        static_cast<void>(waitUntil([&] { return quiet(); }, 200ms));
    }
    EXPECT_TRUE(waitUntil([&] {
        return serverLink.state(LinkRole::Server) == platform::PeerSocketState::Closed
            && clientLink.state(LinkRole::Client) == platform::PeerSocketState::Closed;
    }));
    EXPECT_EQ(server->onlineMailbox().GameOverMark, "");
    EXPECT_EQ(client->onlineMailbox().GameOverMark, "");
}

} // namespace
} // namespace corvandel::testing
