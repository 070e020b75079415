// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/LoopbackPlayers.h"

#include "forms/Input.h"
#include "lobbyserver/LobbyHttpServer.h"
#include "platform/HttpPageText.h"
#include "platform/TcpPeerSocket.h"
#include "rig/PlayerMoves.h"
#include "support/Deadline.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace corvandel::testing {

using namespace std::chrono_literals;
using online::LinkRole;

namespace {

// Loopback answers within a few milliseconds: virtual time may run five times faster.
constexpr auto kRealTimePerStep = 10ms;

} // namespace

// Prepares the options for one program. The services are not made here but in the callback, which
// runs when the program is built.
TestAppOptions loopbackPlayer(std::uint64_t seed,
    const std::string& address,
    std::uint16_t lobbyPort,
    std::uint16_t peerPort,
    platform::TcpPeerSocket** listeningEnd)
{
    TestAppOptions options;
    options.seed = seed;
    platform::Settings settings;
    settings.LobbyHost = "http://127.0.0.1:" + std::to_string(lobbyPort);
    settings.LobbyPassValue = kLoopbackLobbyPass;
    settings.PeerPort = peerPort;
    options.settings = settings;
    // The address is captured by value because the callback outlives this call. listeningEnd is
    // captured as a pointer, so the variable it points to must still exist when the program is
    // built.
    options.replaceServices = [address, listeningEnd](app::PlatformServices& services) {
        services.pageText =
            std::make_unique<platform::HttpPageText>(platform::PageFetchLimits {}, address);
        services.clientSocket = std::make_unique<platform::TcpPeerSocket>(address);
        auto serverSocket = std::make_unique<platform::TcpPeerSocket>(address);
        // The raw pointer is taken before ownership moves to the services; it is valid only as
        // long as they keep the socket.
        if (listeningEnd != nullptr) {
            *listeningEnd = serverSocket.get();
        }
        services.serverSocket = std::move(serverSocket);
    };
    return options;
}

std::uint16_t lobbyOnLoopback(lobbyserver::LobbyHttpServer& lobby)
{
    // Port 0 lets the system pick a free port, so the port can be read only after listening has
    // begun. EXPECT is used because ASSERT cannot return from a function with a result.
    EXPECT_TRUE(lobby.listen("127.0.0.1", 0).ok());
    return lobby.port();
}

void enterLobbyAs(TestApp& game, const std::string& name, bool speedGame)
{
    game->start();
    // The start window's controls are clicked only after the virtual clock has passed its opening
    // time.
    game.advance(kStartWindowReady);
    windows::Form1& form1 = game->form1();
    ASSERT_TRUE(forms::click(form1.start.Option1Agree));
    ASSERT_TRUE(forms::click(form1.start.LblLtsPlay));
    ASSERT_TRUE(forms::click(form1.options.LblMainOps));
    ASSERT_TRUE(forms::click(form1.options.LblShowCribOptions));
    if (speedGame) {
        ASSERT_TRUE(forms::click(form1.options.LblSpeedGameYN[1]));
    }
    ASSERT_TRUE(forms::click(form1.options.LblWebOpponent));
    windows::FormClientLobby& lobby = game->formClient().lobby;
    ASSERT_TRUE(forms::click(lobby.LblNamePlyr));
    ASSERT_TRUE(forms::typeText(lobby.TxtNamePlyr, name));
    ASSERT_TRUE(forms::click(lobby.LblGoOnline));
    // Checked without waiting, so the lobby's answer must have been handled by the time the click
    // returns.
    ASSERT_EQ(game->onlineMailbox().ListedFlag, "Listed");
}

void goOnlineAgain(TestApp& game)
{
    windows::Form1& form1 = game->form1();
    // The menu may be closed, open at its first level or open at the crib options. Only the
    // missing clicks are made: two, one or none before the opponent entry.
    if (!form1.options.LblWebOpponent.receivesInput()) {
        if (!form1.options.LblShowCribOptions.receivesInput()) {
            ASSERT_TRUE(forms::click(form1.options.LblMainOps));
        }
        ASSERT_TRUE(forms::click(form1.options.LblShowCribOptions));
    }
    ASSERT_TRUE(forms::click(form1.options.LblWebOpponent));
    ASSERT_TRUE(forms::click(game->formClient().lobby.LblGoOnline));
    ASSERT_EQ(game->onlineMailbox().ListedFlag, "Listed");
}

bool gameEnded(TestApp& game)
{
    const engine::EngineState& s = game->engine();
    // A table without a game has no winner yet, so the winner test keeps it from counting as
    // ended.
    return s.NoGameRunning && s.Winner != common::Side::None
        && s.GamePhase == engine::GamePhase::None;
}

// Only the host's counters get a starting value. The guest's are used whole in quiet(), so its
// client end should have exchanged nothing before the pair is made.
LoopbackPair::LoopbackPair(TestApp& host, TestApp& guest)
    : m_host(host)
    , m_guest(guest)
    , m_hostSentBefore(host->onlinePlay().link().textsSent(LinkRole::Server))
    , m_hostReadBefore(host->onlinePlay().link().messagesRead(LinkRole::Server))
{ }

bool LoopbackPair::quiet() const
{
    const online::PeerLink& h = m_host->onlinePlay().link();
    const online::PeerLink& g = m_guest->onlinePlay().link();
    // Compares both directions. If the host had sent 5 texts before the pair and has now sent 8,
    // the guest must have read 3.
    return h.textsSent(LinkRole::Server) - m_hostSentBefore == g.messagesRead(LinkRole::Client)
        && g.textsSent(LinkRole::Client) == h.messagesRead(LinkRole::Server) - m_hostReadBefore;
}

bool LoopbackPair::bothUntil(const std::function<bool()>& done)
{
    for (auto passed = 0ms; passed < 10s; passed += kLoopbackStep) {
        // Sockets get up to 10 ms of real time before both clocks move 50 ms, so a reply can
        // arrive before timers run on. At most 200 rounds make up the 10 s.
        if (waitUntil(done, kRealTimePerStep)) {
            return true;
        }
        m_host.advance(kLoopbackStep);
        m_guest.advance(kLoopbackStep);
    }
    // One more look, since the last advance may have brought the condition about.
    return done();
}

void LoopbackPair::agree(const std::string& hostName)
{
    windows::FormClientLobby& guestLobby = m_guest->formClient().lobby;
    windows::FormClientLobby& hostLobby = m_host->formClient().lobby;
    int row = 0;
    for (int k = 1; k <= 10 && row == 0; ++k) {
        // Rows count from 1, so 0 can mean not found, and the loop ends at the first match.
        row = guestLobby.LblPickOpponent[k].caption() == hostName ? k : 0;
    }
    ASSERT_NE(row, 0) << hostName << " is in the guest's list";
    ASSERT_TRUE(forms::click(guestLobby.LblPickOpponent[row]));
    ASSERT_TRUE(bothUntil([&] { return hostLobby.LblRequestYes.receivesInput(); }));
    ASSERT_TRUE(forms::click(hostLobby.LblRequestYes));
    ASSERT_TRUE(bothUntil([&] { return guestLobby.LblBeginNow.visible(); }));
    ASSERT_TRUE(forms::click(guestLobby.LblBeginNow));
    ASSERT_TRUE(bothUntil([&] { return m_host->onlineMailbox().OnlineGame; }));
    // The guest's flag gets no wait of its own: it must already be set once the host's is.
    ASSERT_TRUE(m_guest->onlineMailbox().OnlineGame);
}

void LoopbackPair::playUntil(const std::function<bool()>& stop)
{
    TestApp& host = m_host;
    TestApp& guest = m_guest;
    for (auto passed = 0ms; passed < 2h; passed += kLoopbackStep) {
        bool acted = true;
        // Moves are played without advancing the clocks until neither table takes one, and stop is
        // tested before each.
        while (acted && !stop()) {
            // The guest is tried only when the host did not act, so one pass makes at most one
            // player's move.
            acted = playerActsOn(host->form1(), host->engine(), host->onlineMailbox().OnlineGame)
                || playerActsOn(guest->form1(), guest->engine(), false);
            if (acted) {
                // The other program must have read what the move sent before anyone moves again,
                // or the tables could act on different states.
                ASSERT_TRUE(waitUntil([&] { return quiet(); }));
            }
        }
        if (stop()) {
            return;
        }
        host.advance(kLoopbackStep);
        guest.advance(kLoopbackStep);
        // Timers may have sent texts too; the views below are taken only once both sides have read
        // them.
        ASSERT_TRUE(waitUntil([&] { return quiet(); }));
        QCoreApplication::processEvents();
        m_hostViews.look(host->engine());
        m_guestViews.look(guest->engine());
        // A lost connection is accepted only at a table whose game has ended.
        ASSERT_TRUE(host->onlineMailbox().OnlineGame || gameEnded(host)) << "the link held";
        ASSERT_TRUE(guest->onlineMailbox().OnlineGame || gameEnded(guest)) << "the link held";
    }
    FAIL() << "two hours of play";
}

void LoopbackPair::playToTheEnd()
{
    TestApp& host = m_host;
    TestApp& guest = m_guest;
    // Without this wrapper a fatal failure inside playUntil() would return here and the
    // comparisons would run on an unfinished game.
    ASSERT_NO_FATAL_FAILURE(playUntil([&] { return gameEnded(host) && gameEnded(guest); }));
    // Equal sizes are required first, because the loop below indexes both lists with one counter.
    ASSERT_EQ(m_hostViews.views.size(), m_guestViews.views.size());
    // A deal gives two views, one at the throws and one at the start of the play.
    EXPECT_GE(m_hostViews.views.size(), 2U) << "a whole deal at least";
    for (std::size_t i = 0; i < m_hostViews.views.size(); ++i) {
        EXPECT_EQ(m_hostViews.views[i], mirrored(m_guestViews.views[i])) << "view " << i;
    }
    const engine::EngineState& a = host->engine();
    const engine::EngineState& b = guest->engine();
    EXPECT_EQ(a.PlayerScore, b.ComputerScore);
    EXPECT_EQ(a.ComputerScore, b.PlayerScore);
    EXPECT_EQ(a.Winner, common::otherSide(b.Winner));
    // Either side may have won, so the higher score is compared; it must stop exactly at the
    // target, not pass it.
    EXPECT_EQ(std::max(a.PlayerScore, a.ComputerScore), host->shell().SpeedGame ? 61 : 121);
}

void LoopbackPair::closeAfterTheEnd()
{
    // Runs a fixed 20 rounds of 500 ms of virtual time. A round that does not become quiet is no
    // failure, since only the final state is checked.
    for (auto passed = 0ms; passed < 10s; passed += 500ms) {
        m_host.advance(500ms);
        m_guest.advance(500ms);
        static_cast<void>(waitUntil([&] { return quiet(); }, 200ms));
    }
    const online::PeerLink& h = m_host->onlinePlay().link();
    const online::PeerLink& g = m_guest->onlinePlay().link();
    // Closing also takes real time in the sockets, so the states are waited for and not read once.
    EXPECT_TRUE(waitUntil([&] {
        return h.state(LinkRole::Server) == platform::PeerSocketState::Closed
            && g.state(LinkRole::Client) == platform::PeerSocketState::Closed;
    }));
    EXPECT_EQ(m_host->onlineMailbox().GameOverMark, "");
    EXPECT_EQ(m_guest->onlineMailbox().GameOverMark, "");
}

} // namespace corvandel::testing
