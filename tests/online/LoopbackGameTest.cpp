// SPDX-License-Identifier: GPL-3.0-or-later
// Two whole programs in one process, at two loopback addresses, meet in the project's lobby
// server, agree a game and play it to its winner over real loopback sockets through their game
// windows: both show the same deals and scores, the end notice is exchanged, and the link closes.

#include "lobbyserver/LobbyHttpServer.h"
#include "rig/LoopbackPlayers.h"
#include "support/LoopbackPort.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvandel::testing {
namespace {

using online::LinkRole;

class LoopbackGameTest : public ::testing::Test
{
protected:
    lobbyserver::LobbyRegistry registry;
    lobbyserver::LobbyScripts scripts {registry, kLoopbackLobbyPass};
    lobbyserver::LobbyHttpServer lobby {scripts};
    std::uint16_t lobbyPort = lobbyOnLoopback(lobby);
    // Held for the listening player, so that no other program takes it meanwhile.
    ReservedPort reserved;
    std::uint16_t port = reserved.port();
    // The listed player, who accepts, and the one who asks.
    TestApp server {loopbackPlayer(101, "127.0.0.2", lobbyPort, port)};
    TestApp client {loopbackPlayer(202, "127.0.0.1", lobbyPort, port)};
};

TEST_F(LoopbackGameTest, TwoProgramsMeetInTheLobbyAndPlayAWholeGameOverLoopback)
{
    ASSERT_NE(port, 0);
    enterLobbyAs(server, "Bea");
    enterLobbyAs(client, "Ann");
    LoopbackPair pair(server, client);
    ASSERT_NO_FATAL_FAILURE(pair.agree("Bea"));
    const online::PeerLink& serverLink = server->onlinePlay().link();
    const online::PeerLink& clientLink = client->onlinePlay().link();
    EXPECT_EQ(clientLink.txtLogClient().rfind("Connected to 127.0.0.2\r\n", 0), 0U);
    EXPECT_EQ(serverLink.txtLogServer().rfind("Client Connected. IP : 127.0.0.1\r\n", 0), 0U);
    EXPECT_EQ(server->onlineMailbox().MyRole, "Server");
    EXPECT_EQ(client->onlineMailbox().MyRole, "Client");
    EXPECT_EQ(server->onlineMailbox().OpponentName, "Ann");
    EXPECT_EQ(client->onlineMailbox().OpponentName, "Bea");
    EXPECT_FALSE(server->formClient().visible());
    EXPECT_FALSE(client->formClient().visible());
    EXPECT_EQ(registry.size(), 0U) << "both players left the list for their game";

    ASSERT_NO_FATAL_FAILURE(pair.playToTheEnd());
    EXPECT_GE(pair.viewsSeen(), 6U) << "three deals at least";
    EXPECT_EQ(std::max(server->engine().PlayerScore, server->engine().ComputerScore), 121);

    // The end notice and its answer go over the link, and the Server closes it.
    pair.closeAfterTheEnd();
}

} // namespace
} // namespace corvandel::testing
