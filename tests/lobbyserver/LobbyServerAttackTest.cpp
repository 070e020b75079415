// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby server program against hostile callers on loopback, one attack a row. While the
// attack holds, a newcomer's list request must be answered and the server's memory must stay
// bounded; once the attackers leave, its memory must come back down.

#include "support/Deadline.h"
#include "support/LobbyServerProcess.h"
#include "support/PlainSocket.h"
#include "support/Sanitizers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace corvandel::lobbyserver {
namespace {

using namespace std::chrono_literals;
using testing::PlainSocket;

constexpr const char* kSiegePass = "Siege12345";
constexpr const char* kSiegeScript = "/ZEZadoziva/Cribbage-Live-03.php";
constexpr std::int64_t kMegabyte = 1 << 20;
// The steps each attack holds for; at each step the attackers go on and a newcomer lists itself.
constexpr int kSteps = 10;
// Far above the time the server takes to answer, cut or refuse a caller under attack on a loaded
// two-core machine, so that only what never comes fails.
constexpr auto kPatience = 30s;
// The server's memory may grow this much above where it stood before the attack, and must come
// back to within the second figure once the attackers have gone.
constexpr std::int64_t kMaxGrowth = 24 * kMegabyte;
constexpr std::int64_t kMaxLeftOver = 4 * kMegabyte;
// AddressSanitizer holds freed memory back to catch late uses of it, so the server's memory tells
// something in the plain build only.
constexpr bool kMemoryTells = !testing::kAddressSanitizer;

std::string siegeList(const std::string& name)
{
    return std::string(kSiegeScript) + "?xPass=" + kSiegePass + "&PlyrName=" + name
        + "&cmpname=PC&gamelength=121&winlose=1%20%2F%202&xgroup=";
}

std::string siegeListRequest(const std::string& name)
{
    return "GET " + siegeList(name) + " HTTP/1.1\r\nHost: lobby\r\n\r\n";
}

std::string loopbackAddress(int network, int host)
{
    return "127." + std::to_string(network) + "." + std::to_string(host / 250) + "."
        + std::to_string(1 + host % 250);
}

struct Attackers
{
    std::string server;
    std::uint16_t port = 0;
    std::vector<std::unique_ptr<PlainSocket>> sockets;

    PlainSocket& open(const std::string& from)
    {
        sockets.push_back(std::make_unique<PlainSocket>(from, server, port));
        return *sockets.back();
    }
};

// The program's connections per address, and players listed per network.
constexpr std::size_t kPerAddress = 32;
constexpr int kPerNetwork = 32;

// Slowloris: every address at its cap of connections, each with a long head still coming, one
// byte more every step. Together they hold more than the server keeps of heads in progress.
void beginSlowHeads(Attackers& attackers)
{
    const std::string start =
        "GET " + std::string(kSiegeScript) + "?PlyrName=" + std::string(6000, 'a');
    for (int host = 0; host < 64; ++host) {
        for (std::size_t k = 0; k < kPerAddress; ++k) {
            attackers.open(loopbackAddress(10, host)).sendSome(start);
        }
    }
}

void checkTheOldestHeadsWereCut(Attackers& attackers)
{
    // Sooner than the server's 10 s deadline for a head, which would cut them all.
    EXPECT_TRUE(attackers.sockets.front()->closedByPeer(5s));
    EXPECT_FALSE(attackers.sockets.back()->closedByPeer(1ms));
}

void trickleOneByte(Attackers& attackers)
{
    for (const auto& socket : attackers.sockets) {
        socket->sendSome("a");
    }
}

// Connections that never send, from one address: up to the cap, and eight more.
void beginSilentConnections(Attackers& attackers, const std::string& from)
{
    for (std::size_t k = 0; k < kPerAddress + 8; ++k) {
        ASSERT_TRUE(attackers.open(from).open());
    }
}

void beginSilentFromIpv4(Attackers& attackers)
{
    beginSilentConnections(attackers, loopbackAddress(20, 0));
}

void beginSilentFromIpv6(Attackers& attackers)
{
    beginSilentConnections(attackers, "::1");
}

void checkTheCapHolds(Attackers& attackers)
{
    for (std::size_t k = kPerAddress; k < attackers.sockets.size(); ++k) {
        EXPECT_TRUE(attackers.sockets[k]->closedByPeer(kPatience))
            << "connection " << k << " is past the cap";
    }
    for (std::size_t k = 0; k < kPerAddress; ++k) {
        EXPECT_FALSE(attackers.sockets[k]->closedByPeer(1ms))
            << "connection " << k << " is within it";
    }
}

// A body announced at 10 GB, sent as fast as the server takes it.
void beginHugeBodies(Attackers& attackers)
{
    for (int host = 0; host < 32; ++host) {
        attackers.open(loopbackAddress(30, host))
            .sendAll(
                "GET " + siegeList("Body") + " HTTP/1.1\r\nContent-Length: 10737418240\r\n\r\n");
    }
}

void sendMoreBody(Attackers& attackers)
{
    const std::string body(65536, 'x');
    for (const auto& socket : attackers.sockets) {
        socket->sendSome(body);
    }
}

// A head past 8 KB.
void beginLongHeads(Attackers& attackers)
{
    for (int host = 0; host < 32; ++host) {
        attackers.open(loopbackAddress(31, host))
            .sendSome("GET / HTTP/1.1\r\nX-Filler: " + std::string(9000, 'f') + "\r\n");
    }
}

// The body is never read: the caller is cut off, whatever became of the refusal sent before.
void checkBodiesCutOff(Attackers& attackers)
{
    for (const auto& socket : attackers.sockets) {
        EXPECT_TRUE(socket->closedByPeer(kPatience));
    }
}

void checkLongHeadsRefused(Attackers& attackers)
{
    for (const auto& socket : attackers.sockets) {
        const auto reply = socket->readReply(kPatience);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->status, 431);
        EXPECT_TRUE(reply->closing);
        EXPECT_TRUE(socket->closedByPeer(kPatience));
    }
}

// Requests sent back to back as fast as the server takes them, no reply ever read.
void beginPipelines(Attackers& attackers)
{
    for (int host = 0; host < 32; ++host) {
        attackers.open(loopbackAddress(32, host / 8));
    }
}

void sendMoreRequests(Attackers& attackers)
{
    std::string requests;
    for (int k = 0; k < 64; ++k) {
        requests += siegeListRequest("Pipe");
    }
    for (const auto& socket : attackers.sockets) {
        while (socket->sendSome(requests) > 0) { }
    }
}

// Two hundred and fifty addresses of one /24 list themselves.
void beginFillingFromOneNetwork(Attackers& attackers)
{
    int listed = 0;
    for (int host = 0; host < 250; ++host) {
        PlainSocket player(loopbackAddress(40, host), attackers.server, attackers.port);
        const auto reply = player.get(siegeList("Flood" + std::to_string(host)));
        ASSERT_TRUE(reply.has_value());
        listed += reply->body.find("#InsideDB Listed #OUINON") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(listed, kPerNetwork);
}

struct AttackRow
{
    const char* name;
    const char* server;
    void (*begin)(Attackers&);
    // Each step while the attack holds.
    void (*keepUp)(Attackers&);
    // What the server did to the attackers.
    void (*check)(Attackers&);
};

const AttackRow kAttacks[] = {
    {"SlowlorisHeads", "127.0.0.1", beginSlowHeads, trickleOneByte, checkTheOldestHeadsWereCut},
    {"SilentConnectionsAtAndAboveThePerAddressCap",
        "127.0.0.1",
        beginSilentFromIpv4,
        nullptr,
        checkTheCapHolds},
    {"SilentIpv6ConnectionsAtAndAboveThePerAddressCap",
        "::1",
        beginSilentFromIpv6,
        nullptr,
        checkTheCapHolds},
    {"BodiesAnnouncedAtTenGigabytes",
        "127.0.0.1",
        beginHugeBodies,
        sendMoreBody,
        checkBodiesCutOff},
    {"HeadsOverEightKilobytes", "127.0.0.1", beginLongHeads, nullptr, checkLongHeadsRefused},
    {"PipelinesThatNeverRead", "127.0.0.1", beginPipelines, sendMoreRequests, nullptr},
    {"OneNetworkFillingTheLobby", "127.0.0.1", beginFillingFromOneNetwork, nullptr, nullptr},
};

class LobbyServerAttackTest : public ::testing::TestWithParam<AttackRow>
{
protected:
    static void SetUpTestSuite()
    {
        // Thousands of attackers' sockets live in this process.
        rlimit files {};
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }

    // A newcomer from an address of its own lists itself; true when it is listed.
    bool newcomerIsListed(std::uint16_t port)
    {
        const std::string from = loopbackAddress(250, m_newcomers++);
        PlainSocket newcomer(from, "127.0.0.1", port);
        const auto reply = newcomer.get(siegeList("New" + std::to_string(m_newcomers)), kPatience);
        return reply && reply->status == 200
            && reply->body.find("#InsideDB Listed #OUINON") != std::string::npos
            && reply->body.find("#InsideIP " + from + " #IPMYIP") != std::string::npos;
    }

private:
    int m_newcomers = 0;
};

TEST_P(LobbyServerAttackTest, ANewcomerIsListedAndMemoryStaysBounded)
{
    const AttackRow& row = GetParam();
    testing::LobbyServerProcess lobby(
        CORVANDEL_LOBBY_SERVER_PROGRAM, kSiegePass, nullptr, {"127.0.0.1", "::1"});
    ASSERT_NE(lobby.port(), 0);
    ASSERT_TRUE(newcomerIsListed(lobby.port()));
    const std::int64_t before = lobby.residentBytes();

    Attackers attackers {row.server, lobby.port(), {}};
    row.begin(attackers);
    std::int64_t peak = lobby.residentBytes();
    int failed = 0;
    int newcomers = 0;
    for (int step = 0; step < kSteps; ++step) {
        if (row.keepUp != nullptr) {
            row.keepUp(attackers);
        }
        failed += newcomerIsListed(lobby.port()) ? 0 : 1;
        ++newcomers;
        peak = std::max(peak, lobby.residentBytes());
    }
    if (row.check != nullptr) {
        row.check(attackers);
    }
    EXPECT_EQ(failed, 0) << failed << " of " << newcomers << " newcomers were not listed";
    attackers.sockets.clear();
    if (kMemoryTells) {
        EXPECT_LE(peak - before, kMaxGrowth) << "from " << before / kMegabyte << " MB";
        EXPECT_TRUE(testing::waitUntil(
            [&] { return lobby.residentBytes() - before <= kMaxLeftOver; }, kPatience))
            << "still " << (lobby.residentBytes() - before) / 1024 << " KB above the start";
    }
    EXPECT_TRUE(newcomerIsListed(lobby.port()));
    RecordProperty("peakGrowthKb", static_cast<int>((peak - before) / 1024));
    EXPECT_TRUE(lobby.terminate());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyServerAttackTest, ::testing::ValuesIn(kAttacks), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::lobbyserver
