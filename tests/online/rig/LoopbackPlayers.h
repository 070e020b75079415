// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole programs that meet over loopback: each at an address of its own, listed in a lobby
// server of the test process, they agree a game and play it to its end through their game
// windows. Sockets and web requests run on real time, each program's timers on its own virtual
// clock.

#include "rig/DealRecorder.h"
#include "support/TestApp.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace corvandel::lobbyserver {
class LobbyHttpServer;
} // namespace corvandel::lobbyserver
namespace corvandel::platform {
class TcpPeerSocket;
} // namespace corvandel::platform

namespace corvandel::testing {

inline constexpr const char* kLoopbackLobbyPass = "LoopPass42";
inline constexpr std::chrono::milliseconds kLoopbackStep {50};

// A player at `address` whose lobby requests and peer link leave from there. `listeningEnd`,
// when given, is pointed at the program's listening end as the program is built.
[[nodiscard]] TestAppOptions loopbackPlayer(std::uint64_t seed,
    const std::string& address,
    std::uint16_t lobbyPort,
    std::uint16_t peerPort,
    platform::TcpPeerSocket** listeningEnd = nullptr);

// Starts the lobby server on 127.0.0.1 at a free port; the port.
[[nodiscard]] std::uint16_t lobbyOnLoopback(lobbyserver::LobbyHttpServer& lobby);

// From the launch to a player listed in the open lobby, for games of 61 with `speedGame`.
void enterLobbyAs(TestApp& game, const std::string& name, bool speedGame = false);
// A player whose lobby was closed goes online again from the game window.
void goOnlineAgain(TestApp& game);

// The game ended with a winner and the table is at rest.
[[nodiscard]] bool gameEnded(TestApp& game);

// The listed `host`, who accepts, and the `guest`, who asks.
class LoopbackPair
{
public:
    // Counts the texts of the two ends from now on: what the host exchanged before with others
    // is no part of this pair's exchange.
    LoopbackPair(TestApp& host, TestApp& guest);

    // Every text either side sent since the pair began has been read whole by the other.
    [[nodiscard]] bool quiet() const;
    // Runs both programs until `done`: their sockets on real time, their timers on the virtual
    // clock; false when `done` did not come within 10 s of virtual time.
    [[nodiscard]] bool bothUntil(const std::function<bool()>& done);
    // The guest asks the player named `hostName` in its list, the host accepts, the guest plays
    // now; returns once both games run.
    void agree(const std::string& hostName);
    // Both players play, each as soon as its table takes a move, with the link holding, until
    // `stop` holds between two moves.
    void playUntil(const std::function<bool()>& stop);
    // Both players play until both games have ended; both tables showed the same deals, each
    // from its side, and agree on the scores.
    void playToTheEnd();
    // The deal views the host's table showed in `playToTheEnd`.
    [[nodiscard]] std::size_t viewsSeen() const { return m_hostViews.views.size(); }
    // Both programs run on until the end notice was exchanged and both ends are closed.
    void closeAfterTheEnd();

private:
    TestApp& m_host;
    TestApp& m_guest;
    std::uint64_t m_hostSentBefore;
    std::uint64_t m_hostReadBefore;
    DealRecorder m_hostViews;
    DealRecorder m_guestViews;
};

} // namespace corvandel::testing
