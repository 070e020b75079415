// SPDX-License-Identifier: GPL-3.0-or-later
// Two whole programs in one process, linked directly over real loopback sockets, play one online
// game to its winner through their game windows: both show the same deals and scores, the end
// notice is exchanged, and the link closes.

#include "app/App.h"
#include "forms/Input.h"
#include "rig/DealRecorder.h"
#include "rig/PlayerMoves.h"
#include "support/Deadline.h"
#include "support/LoopbackPort.h"
#include "support/TestApp.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;
using common::Side;
using engine::GamePhase;
using online::LinkRole;

constexpr auto kLoopbackStep = 50ms;

TestAppOptions loopbackOptions(std::uint64_t seed, std::uint16_t port)
{
    TestAppOptions options;
    options.seed = seed;
    options.realPeerSockets = true;
    options.peerPort = port;
    return options;
}

void reachTheGameWindow(TestApp& game)
{
    game->start();
    game.advance(kStartWindowReady);
    ASSERT_TRUE(forms::click(game->form1().start.Option1Agree));
    ASSERT_TRUE(forms::click(game->form1().start.LblLtsPlay));
}

// The agreement's end on one side: the roles, and BEGIN as the lobby's close presses it.
void beginAgreedGame(TestApp& game, LinkRole role)
{
    engine::OnlineMailbox& mailbox = game->onlineMailbox();
    const bool server = role == LinkRole::Server;
    mailbox.MyRole = server ? "Server" : "Client";
    mailbox.OpponentRole = server ? "Client" : "Server";
    mailbox.OnlineGameLength = "121";
    mailbox.OnlineGame = true;
    mailbox.LinkState = "New-Game";
    game->LblBegin_Click();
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

    std::uint16_t port = freeLoopbackPort();
    TestApp server {loopbackOptions(101, port)};
    TestApp client {loopbackOptions(202, port)};
};

TEST_F(LoopbackGameTest, TwoProgramsPlayAWholeGameOverLoopbackAndAgreeAtEveryDeal)
{
    ASSERT_NE(port, 0);
    reachTheGameWindow(server);
    reachTheGameWindow(client);
    online::PeerLink& serverLink = server->onlinePlay().link();
    online::PeerLink& clientLink = client->onlinePlay().link();
    serverLink.btnListenServer_Click();
    ASSERT_EQ(serverLink.state(LinkRole::Server), platform::PeerSocketState::Listening);
    clientLink.txtIPClient = "127.0.0.1";
    clientLink.btnConnectClient_Click();
    ASSERT_TRUE(waitUntil([&] {
        return serverLink.connected(LinkRole::Server) && clientLink.connected(LinkRole::Client);
    }));
    EXPECT_EQ(clientLink.txtLogClient(), "Connected to 127.0.0.1\r\n");
    EXPECT_EQ(serverLink.txtLogServer(), "Client Connected. IP : 127.0.0.1\r\n");

    beginAgreedGame(client, LinkRole::Client);
    beginAgreedGame(server, LinkRole::Server);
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
