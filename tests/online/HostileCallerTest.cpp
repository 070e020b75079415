// SPDX-License-Identifier: GPL-3.0-or-later
// A host listed in the project's lobby server meets callers that are not the opponent it agrees
// a game with: a flood of game messages, binary junk, a line without end, callers that connect
// and say nothing, a listed caller that sends junk, and an agreed opponent who repeats a message
// that the host's table takes only later. The link holds a bounded amount all along, the host
// drops each caller and listens again, still listed; then two whole programs agree a game and
// play it to its end.

#include "forms/Input.h"
#include "lobbyserver/LobbyHttpServer.h"
#include "online/LobbyRequests.h"
#include "platform/TcpPeerSocket.h"
#include "rig/LoopbackPlayers.h"
#include "support/BoundHttpClient.h"
#include "support/Deadline.h"
#include "support/LoopbackPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;
using online::LinkRole;

constexpr const char* kHostAddress = "127.0.0.2";
constexpr const char* kGuestAddress = "127.0.0.1";
constexpr const char* kCallerAddress = "127.0.0.5";
// The host's clock runs on in these steps while it waits on a caller; in longer ones while it
// waits for a silent caller's begin, which a person has a minute and a half to give.
constexpr auto kHostStep = 250ms;
constexpr auto kSilentHostStep = 1s;
constexpr auto kHostPatience = 120s;
// A flood sends this much unless the host drops the caller first: fifty times what the host's link
// may hold.
constexpr std::size_t kFloodBytes = 8 << 20;
// Far above the time a flood takes, so that only a host that never reads it fails.
constexpr auto kFloodPatience = 120s;
// A burst of junk.
constexpr std::size_t kBurstBytes = 64 * 1024;
// What the host's link may hold at any moment: unread bytes of its socket, the reader's held
// bytes and the log; and the received game messages its table has not taken yet.
constexpr std::size_t kMostLinkBytes = 160 * 1024;
constexpr std::size_t kMostQueuedMessages = 5;

enum class Behaviour
{
    // Sends `head` once, then `text` again and again for as long as it is connected.
    Flood,
    // Sends a burst of binary junk once.
    Junk,
    // Sends nothing.
    Silent,
    // A whole program agrees a game with the host, then repeats a card the host's table takes
    // only once its player has played.
    RepeatForLater,
};

struct CallerRow
{
    const char* name;
    Behaviour behaviour;
    // The caller lists itself in the lobby first, and acts once the host shows its request.
    bool listed;
    // The host's player accepts the request of the listed caller.
    bool hostAccepts;
    const char* head;
    const char* text;
};

constexpr CallerRow kCallers[] {
    {"GameKindFlood", Behaviour::Flood, false, false, "", "Card-Played|12|"},
    {"BinaryJunk", Behaviour::Junk, false, false, "", ""},
    {"EndlessLine", Behaviour::Flood, false, false, "Request|Request to Play Refused|", "x"},
    {"SilentOutsideCaller", Behaviour::Silent, false, false, "", ""},
    {"SilentListedCaller", Behaviour::Silent, true, true, "", ""},
    {"ListedCallerSendingJunk", Behaviour::Junk, true, false, "", ""},
    {"RepeatedMessageForLater", Behaviour::RepeatForLater, true, true, "", ""},
};

std::string junkBytes()
{
    std::mt19937 chance(7);
    std::string junk(kBurstBytes, '\0');
    for (char& byte : junk) {
        byte = static_cast<char>(chance() & 0xFF);
    }
    return junk;
}

// A caller on a plain socket from an address of its own. What it sends goes out from a
// thread of its own, as fast as the host takes it, whatever the host's event loop does.
class RawCaller
{
public:
    RawCaller(std::uint16_t port, const CallerRow& row)
        : m_head(row.head)
        , m_text(row.text)
        , m_burst(row.behaviour == Behaviour::Junk ? junkBytes() : std::string())
        , m_link(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, kCallerAddress, &address.sin_addr);
        const auto* at = reinterpret_cast<const sockaddr*>(&address);
        EXPECT_EQ(::bind(m_link, at, sizeof address), 0);
        ::inet_pton(AF_INET, kHostAddress, &address.sin_addr);
        address.sin_port = htons(port);
        // On loopback the system completes the connection before the host's program takes it.
        m_connected = ::connect(m_link, at, sizeof address) == 0;
        if (!row.listed) {
            go();
        }
    }
    RawCaller(const RawCaller&) = delete;
    RawCaller& operator=(const RawCaller&) = delete;
    ~RawCaller()
    {
        // Ends a send or a receive under way at once.
        ::shutdown(m_link, SHUT_RDWR);
        if (m_thread.joinable()) {
            m_thread.join();
        }
        ::close(m_link);
    }

    [[nodiscard]] bool connected() const { return m_connected; }
    // The host closed the link.
    [[nodiscard]] bool dropped() const { return m_dropped; }
    // What the caller sends has gone out: all of it, or as much as the host took.
    [[nodiscard]] bool sent() const { return m_sent; }
    // A listed caller sends what its row says from now on; an outside caller does from the
    // start.
    void go()
    {
        if (m_connected && !m_thread.joinable()) {
            m_thread = std::thread([this] { run(); });
        }
    }

private:
    void run()
    {
        sendAll();
        m_sent = true;
        while (!m_dropped) {
            std::array<char, 4096> discard {};
            const ssize_t got = ::recv(m_link, discard.data(), discard.size(), 0);
            m_dropped = got == 0 || (got < 0 && errno != EINTR);
        }
    }
    void sendAll()
    {
        if (!put(m_head + m_burst) || m_text.empty()) {
            return;
        }
        std::string block;
        while (block.size() < 16 * 1024) {
            block += m_text;
        }
        for (std::size_t sent = 0; sent < kFloodBytes && put(block); sent += block.size()) { }
    }
    // False once the host has closed the link.
    bool put(const std::string& bytes)
    {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t wrote =
                ::send(m_link, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (wrote > 0) {
                at += static_cast<std::size_t>(wrote);
            } else if (wrote < 0 && errno != EINTR) {
                m_dropped = true;
                return false;
            }
        }
        return true;
    }

    const std::string m_head;
    const std::string m_text;
    const std::string m_burst;
    const int m_link;
    bool m_connected = false;
    std::atomic<bool> m_dropped {false};
    std::atomic<bool> m_sent {false};
    std::thread m_thread;
};

class HostileCallerTest : public ::testing::TestWithParam<CallerRow>
{
protected:
    // The host's link at this moment, into the most seen.
    void look()
    {
        const online::PeerLink& link = host->onlinePlay().link();
        const std::size_t bytes = hostEnd->bufferedBytes() + link.heldBytes(LinkRole::Server)
            + link.txtLogServer().size();
        mostLinkBytes = std::max(mostLinkBytes, bytes);
        mostQueued = std::max(mostQueued, host->onlinePlay().state().undelivered.size());
    }
    // Waits on real time, looking at the host's link all along.
    [[nodiscard]] bool watchUntil(
        const std::function<bool()>& done, std::chrono::milliseconds deadline = 10s)
    {
        return waitUntil(
            [&] {
                look();
                return done();
            },
            deadline);
    }
    // The host's clock runs on in steps, with time for its sockets between them.
    [[nodiscard]] bool hostUntil(
        const std::function<bool()>& done, std::chrono::milliseconds step = kHostStep)
    {
        for (auto passed = 0ms; passed < kHostPatience; passed += step) {
            if (watchUntil(done, 5ms)) {
                return true;
            }
            host.advance(step);
        }
        return done();
    }
    [[nodiscard]] bool hostListening()
    {
        return host->onlinePlay().link().state(LinkRole::Server)
            == platform::PeerSocketState::Listening;
    }
    // The caller lists itself as a player would, from its own address.
    void listCaller()
    {
        BoundHttpClient web(kCallerAddress, "127.0.0.1", lobbyPort);
        online::ListRequestValues values;
        values.PlayerName = "Mallory";
        values.LocalComputerName = "MAL";
        values.WinLossText = "3 / 4";
        const std::string target =
            online::lobbyUrl("", 1, kLoopbackLobbyPass, online::ListRequest(values));
        ASSERT_EQ(getAndWait(web, target).status, 200);
    }
    void callOnRawSocket(const CallerRow& row);
    void agreeAndRepeatForLater();

    lobbyserver::LobbyRegistry registry;
    lobbyserver::LobbyScripts scripts {registry, kLoopbackLobbyPass};
    lobbyserver::LobbyHttpServer lobby {scripts};
    std::uint16_t lobbyPort = lobbyOnLoopback(lobby);
    // Held for the listening player, so that no other program takes it meanwhile.
    ReservedPort reserved;
    std::uint16_t port = reserved.port();
    platform::TcpPeerSocket* hostEnd = nullptr;
    TestApp host {loopbackPlayer(303, kHostAddress, lobbyPort, port, &hostEnd)};
    std::size_t mostLinkBytes = 0;
    std::size_t mostQueued = 0;
};

void HostileCallerTest::callOnRawSocket(const CallerRow& row)
{
    windows::FormClientLobby& hostLobby = host->formClient().lobby;
    if (row.listed) {
        ASSERT_NO_FATAL_FAILURE(listCaller());
    }
    RawCaller caller(port, row);
    ASSERT_TRUE(caller.connected());
    if (row.listed) {
        ASSERT_TRUE(watchUntil([&] { return hostLobby.LblRequestYes.receivesInput(); }))
            << "the host takes the listed caller as a requester";
        if (row.hostAccepts) {
            ASSERT_TRUE(forms::click(hostLobby.LblRequestYes));
        }
    }
    caller.go();
    ASSERT_TRUE(watchUntil([&] { return caller.sent(); }, kFloodPatience));
    ASSERT_TRUE(hostUntil([&] { return caller.dropped() && hostListening(); },
        row.behaviour == Behaviour::Silent ? kSilentHostStep : kHostStep))
        << "the host drops the caller and listens again";
    // A player who accepted is told that the caller left, and may cancel the panel.
    EXPECT_EQ(hostLobby.FrameRequest.visible(), row.hostAccepts);
    if (row.hostAccepts) {
        ASSERT_TRUE(forms::click(hostLobby.LblAnnulerGame));
        EXPECT_FALSE(hostLobby.FrameRequest.visible());
    }
    EXPECT_EQ(host->onlineMailbox().LinkState, "") << "no lost link";
    EXPECT_EQ(host->onlineMailbox().OpponentName, "");
    EXPECT_LE(host->onlinePlay().link().messagesRead(LinkRole::Server),
        std::uint64_t(online::PeerLink::kMaxPeerFailures))
        << "nothing more is read once the caller failed three times";
}

void HostileCallerTest::agreeAndRepeatForLater()
{
    TestApp caller {loopbackPlayer(404, kCallerAddress, lobbyPort, port)};
    ASSERT_NO_FATAL_FAILURE(enterLobbyAs(caller, "Mallory", true));
    LoopbackPair pair(host, caller);
    ASSERT_NO_FATAL_FAILURE(pair.agree("Bea"));
    const engine::EngineState& table = host->engine();
    const auto heldSlot = [&] {
        const auto& held = table.play.ComputerCardInHand;
        return static_cast<int>(std::ranges::find(held, true) - held.begin()) + 1;
    };
    // The host's player is to play while the caller still holds a card: the caller's card is
    // for later.
    ASSERT_NO_FATAL_FAILURE(pair.playUntil([&] {
        return host->onlineMailbox().PendingPlayerAction == "Play-A-Card"
            && table.play.ComputerCardsPlayed < 4 && heldSlot() <= 4;
    }));
    const std::string card = "Card-Played|" + std::to_string(heldSlot());
    std::string repeated;
    for (int time = 0; time < 1000; ++time) {
        repeated += card;
    }
    caller->onlinePlay().link().send(LinkRole::Client, repeated);
    windows::FormClientLobby& hostLobby = host->formClient().lobby;
    ASSERT_TRUE(hostUntil([&] { return hostLobby.LblAnnulerGame.visible(); }))
        << "a peer that keeps repeating is a lost link";
    EXPECT_FALSE(host->onlinePlay().link().connected(LinkRole::Server));
    // The host's player cancels the game and goes online again.
    ASSERT_TRUE(forms::click(hostLobby.LblAnnulerGame));
    ASSERT_NO_FATAL_FAILURE(goOnlineAgain(host));
    ASSERT_TRUE(hostListening());
}

TEST_P(HostileCallerTest, TheHostDropsTheCallerListensAgainAndTheNextGamePlaysToItsEnd)
{
    const CallerRow& row = GetParam();
    ASSERT_NE(port, 0);
    ASSERT_NO_FATAL_FAILURE(enterLobbyAs(host, "Bea"));
    ASSERT_TRUE(hostListening());
    if (row.behaviour == Behaviour::RepeatForLater) {
        ASSERT_NO_FATAL_FAILURE(agreeAndRepeatForLater());
    } else {
        ASSERT_NO_FATAL_FAILURE(callOnRawSocket(row));
    }
    EXPECT_EQ(host->onlineMailbox().ListedFlag, "Listed");
    EXPECT_LE(mostLinkBytes, kMostLinkBytes);
    EXPECT_LE(mostQueued, kMostQueuedMessages);

    TestApp guest {loopbackPlayer(505, kGuestAddress, lobbyPort, port)};
    ASSERT_NO_FATAL_FAILURE(enterLobbyAs(guest, "Ann", true));
    LoopbackPair pair(host, guest);
    ASSERT_NO_FATAL_FAILURE(pair.agree("Bea"));
    ASSERT_NO_FATAL_FAILURE(pair.playToTheEnd());
    pair.closeAfterTheEnd();
}

INSTANTIATE_TEST_SUITE_P(HostileCallerTest,
    HostileCallerTest,
    ::testing::ValuesIn(kCallers),
    [](const ::testing::TestParamInfo<CallerRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvandel::testing
