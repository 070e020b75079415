// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby server program as players meet it: its own process on a loopback port.

#include "support/BoundHttpClient.h"
#include "support/Deadline.h"
#include "support/LobbyServerProcess.h"
#include "support/PlainSocket.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace corvandel::lobbyserver {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoadPass = "Load4Test7";

// Sixteen players to a network, as the lobby takes no more than a few dozen from one.
std::string playerAddress(int i)
{
    return "127.0." + std::to_string(1 + i / 16) + "." + std::to_string(1 + i % 16);
}

// Each player's requests go to one of the ten scripts, as the game spreads them.
std::string listTarget(int i)
{
    const int script = i % 10 + 1;
    return "/ZEZadoziva/Cribbage-Live-" + std::string(script < 10 ? "0" : "")
        + std::to_string(script) + ".php?xPass=" + kLoadPass + "&PlyrName=Player"
        + std::to_string(i) + "&cmpname=PC" + std::to_string(i)
        + "&gamelength=121&winlose=" + std::to_string(i) + "%20%2F%200&xgroup=";
}

// Each of two hundred players lists itself again and again at once with the others, as many
// lobby windows refresh together; how many requests a second it takes is the lobby bench's.
TEST(LobbyServerProgramTest, TwoHundredPlayersListingTogetherAreAllAnsweredAndAllListed)
{
    testing::LobbyServerProcess lobby(CORVANDEL_LOBBY_SERVER_PROGRAM, kLoadPass);
    ASSERT_NE(lobby.port(), 0);

    constexpr int kPlayers = 200;
    constexpr int kListsEach = 5;
    std::vector<std::unique_ptr<testing::BoundHttpClient>> clients;
    std::vector<int> sent(kPlayers, 0);
    int answered = 0;
    int failed = 0;
    std::function<void(int)> next = [&](int i) {
        int& own = sent[static_cast<std::size_t>(i)];
        if (own == kListsEach) {
            return;
        }
        ++own;
        clients[static_cast<std::size_t>(i)]->get(
            listTarget(i), [&, i](int status, const std::string& body) {
                const bool listed = status == 200
                    && body.find("#InsideDB Listed #OUINON") != std::string::npos
                    && body.find("#InsideIP " + playerAddress(i) + " #IPMYIP") != std::string::npos;
                (listed ? answered : failed) += 1;
                next(i);
            });
    };
    for (int i = 0; i < kPlayers; ++i) {
        clients.push_back(std::make_unique<testing::BoundHttpClient>(
            playerAddress(i), "127.0.0.1", lobby.port()));
    }
    for (int i = 0; i < kPlayers; ++i) {
        next(i);
    }
    // A few seconds' work on a loaded two-core machine.
    ASSERT_TRUE(
        testing::waitUntil([&] { return answered + failed == kPlayers * kListsEach; }, 120s))
        << answered + failed << " of " << kPlayers * kListsEach << " answered";
    EXPECT_EQ(failed, 0) << failed << " of " << kPlayers * kListsEach << " not listed";

    // None lost: every player is still listed under its own name.
    testing::BoundHttpClient checker("127.0.0.9", "127.0.0.1", lobby.port());
    for (int i = 0; i < kPlayers; ++i) {
        const auto found = testing::getAndWait(checker,
            std::string("/ZEZadoziva/Cribbage-Live-02.php?xPass=") + kLoadPass
                + "&dowhat=Rqst&Requete=" + playerAddress(i));
        EXPECT_NE(
            found.body.find("#PyrName1 Player" + std::to_string(i) + " #PPPP1"), std::string::npos)
            << playerAddress(i);
    }
    EXPECT_TRUE(lobby.terminate());
}

TEST(LobbyServerProgramTest, HoldsMoreConnectionsThanTheOpenFileLimitItStartsWith)
{
    // Started with room for 256 descriptors, as many systems start a program.
    testing::LobbyServerProcess lobby(CORVANDEL_LOBBY_SERVER_PROGRAM, kLoadPass, [] {
        rlimit files {};
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = std::min<rlim_t>(256, files.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &files);
    });
    ASSERT_NE(lobby.port(), 0);
    constexpr int kPlayers = 600;
    std::vector<std::unique_ptr<testing::PlainSocket>> players;
    for (int i = 0; i < kPlayers; ++i) {
        players.push_back(
            std::make_unique<testing::PlainSocket>(playerAddress(i), "127.0.0.1", lobby.port()));
        const auto reply = players.back()->get(listTarget(i));
        ASSERT_TRUE(reply && reply->status == 200) << "player " << i;
    }
    // Every player's connection is still there for its next refresh.
    for (int i = 0; i < kPlayers; i += 50) {
        const auto again = players[static_cast<std::size_t>(i)]->get(listTarget(i));
        EXPECT_TRUE(again && again->status == 200) << "player " << i;
    }
    EXPECT_TRUE(lobby.terminate());
}

TEST(LobbyServerProgramTest, AWrongPassValueIsRefusedAndSigtermStopsTheProgram)
{
    testing::LobbyServerProcess lobby(CORVANDEL_LOBBY_SERVER_PROGRAM, kLoadPass);
    ASSERT_NE(lobby.port(), 0);
    testing::BoundHttpClient client("127.0.0.1", "127.0.0.1", lobby.port());
    EXPECT_EQ(
        testing::getAndWait(client, "/ZEZadoziva/Cribbage-Live-01.php?xPass=Wrong").status, 403);
    EXPECT_TRUE(lobby.terminate());
}

TEST(LobbyServerProgramTest, TellsTheLobbyHostThatPlayersSet)
{
    testing::LobbyServerProcess lobby(CORVANDEL_LOBBY_SERVER_PROGRAM, "");
    ASSERT_NE(lobby.port(), 0);
    EXPECT_NE(lobby.said().find("No pass value set"), std::string::npos);
    EXPECT_NE(lobby.said().find(
                  "Players set LobbyHost=http://127.0.0.1:" + std::to_string(lobby.port()) + "\n"),
        std::string::npos)
        << lobby.said();
    EXPECT_TRUE(lobby.terminate());
}

} // namespace
} // namespace corvandel::lobbyserver
