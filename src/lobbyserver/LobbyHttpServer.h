// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby's small web server: plain HTTP/1.1 GET requests on kept-alive connections, each
// request handed to the lobby scripts. One thread and one epoll set: the work for a request does
// not grow with the connections that sit idle, and the event loop sees one descriptor whatever
// their number. Every limit is there so that no caller, nor many callers from one address, can
// make it hold more than a bounded amount of memory, or hold a connection for ever.

#include "common/Result.h"
#include "lobbyserver/ConnectionQueue.h"
#include "lobbyserver/LobbyScripts.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace corvandel::lobbyserver {

struct HttpLimits
{
    // Connections held at once; past it an older one makes room for a new caller.
    std::size_t maxConnections = 16384;
    std::size_t maxConnectionsPerAddress = 32;
    std::size_t maxHeadBytes = 8192;
    // Held across all connections: heads still coming, and replies their callers have not read.
    std::size_t maxHeldHeadBytes = std::size_t {8} << 20;
    std::size_t maxUnsentReplyBytes = std::size_t {8} << 20;
    // A whole head must arrive within this time of its first byte.
    std::chrono::milliseconds headDeadline {10000};
    // A connection between two requests.
    std::chrono::milliseconds idleTimeout {60000};
    // A whole reply must be taken within this time once the caller stopped reading.
    std::chrono::milliseconds replyDeadline {10000};
    // After a last reply, the caller's further bytes are read and dropped for this long, so that
    // closing does not reset the connection under the reply.
    std::chrono::milliseconds closeDelay {2000};
};

class LobbyHttpServer
{
public:
    explicit LobbyHttpServer(LobbyScripts& scripts, HttpLimits limits = {});
    LobbyHttpServer(const LobbyHttpServer&) = delete;
    LobbyHttpServer& operator=(const LobbyHttpServer&) = delete;
    ~LobbyHttpServer();

    // The port listened on, 0 before.
    [[nodiscard]] std::uint16_t port() const { return m_port; }
    [[nodiscard]] std::size_t connectionCount() const { return m_connectionCount; }

    // Listens on `address` ("" for every local address) and `port` (0 for any free one, or the
    // port already listened on). May be called once per address.
    [[nodiscard]] common::Status listen(const std::string& address, std::uint16_t port);
    // Called with every request target (path and query) and its caller's address.
    void setOnRequest(
        std::function<void(const std::string& target, const std::string& address)> onRequest)
    {
        m_onRequest = std::move(onRequest);
    }

private:
    struct Connection;
    enum class Phase
    {
        Waiting, // for the first byte of a request
        Head, // a head is arriving
        Replying, // the caller is slow to take a reply; nothing more is read meanwhile
        Closing, // the last reply is gone; the caller's last bytes are dropped
    };
    static constexpr std::size_t kPhases = 4;

    [[nodiscard]] std::chrono::milliseconds now() const;
    [[nodiscard]] std::chrono::milliseconds timeLimit(Phase phase) const;
    void handleEvents();
    void takeConnections(int listener);
    void handleConnection(Connection& connection, std::uint32_t events);
    void readRequests(Connection& connection);
    void answerRequests(Connection& connection);
    void send(Connection& connection, std::string bytes, bool keepAlive);
    void sendRest(Connection& connection);
    void dropTheRest(Connection& connection);
    void enter(Connection& connection, Phase phase);
    void watch(Connection& connection, std::uint32_t events);
    void updateHeldBytes(Connection& connection);
    void keepWithinBudgets();
    // Closes a connection to make room for a new caller; false when there is none.
    bool makeRoom();
    // Closes the connection that has waited longest in the first busy phase of `phases`.
    bool closeOldest(std::initializer_list<Phase> phases);
    void close(Connection& connection);
    void sweep();

    LobbyScripts& m_scripts;
    HttpLimits m_limits;
    std::chrono::steady_clock::time_point m_start;
    int m_epoll = -1;
    std::uint16_t m_port = 0;
    std::vector<int> m_listeners;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_sweep;
    // By descriptor; closed connections wait in m_closed until the events in hand are handled.
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::vector<std::unique_ptr<Connection>> m_closed;
    std::size_t m_connectionCount = 0;
    std::uint32_t m_nextSerial = 1;
    std::array<ConnectionQueue<Connection>, kPhases> m_phases;
    std::unordered_map<std::string, std::size_t> m_perAddress;
    std::size_t m_heldHeadBytes = 0;
    std::size_t m_unsentBytes = 0;
    std::size_t m_closedSinceTrim = 0;
    std::function<void(const std::string&, const std::string&)> m_onRequest;
};

} // namespace corvandel::lobbyserver
