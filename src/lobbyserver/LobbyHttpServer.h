// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby's small web server: plain HTTP/1.1 GET requests on kept-alive connections, each
// request handed to the lobby scripts. One thread and one epoll set: the work for a request does
// not grow with the connections that sit idle, and the Qt event loop sees one descriptor whatever
// their number. Its limits (HttpLimits) keep it open to everyone.

#include "common/Result.h"
#include "lobbyserver/ConnectionTable.h"
#include "lobbyserver/HttpLimits.h"
#include "lobbyserver/LobbyScripts.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace corvandel::lobbyserver {

class LobbyHttpServer
{
public:
    explicit LobbyHttpServer(LobbyScripts& scripts, HttpLimits limits = {});
    LobbyHttpServer(const LobbyHttpServer&) = delete;
    LobbyHttpServer& operator=(const LobbyHttpServer&) = delete;
    ~LobbyHttpServer();

    // The port listened on, 0 before.
    [[nodiscard]] std::uint16_t port() const { return m_port; }
    [[nodiscard]] std::size_t connectionCount() const { return m_connections.size(); }

    // Listens on each of `addresses` ("" for every local address), all on `port`, or for 0 on
    // one port free on every address. Called once.
    [[nodiscard]] common::Status listen(
        const std::vector<std::string>& addresses, std::uint16_t port);
    [[nodiscard]] common::Status listen(const std::string& address, std::uint16_t port)
    {
        return listen(std::vector<std::string> {address}, port);
    }
    // Called with every request target (path and query) and its caller's address.
    void setOnRequest(
        std::function<void(const std::string& target, const std::string& address)> onRequest)
    {
        m_onRequest = std::move(onRequest);
    }

private:
    // A connection with requests already read that waits for its next turn, by descriptor and
    // serial, so that one closed meanwhile is passed over.
    struct Turn
    {
        int fd;
        std::uint32_t serial;
    };
    enum class TurnKind
    {
        Fresh, // its socket has news
        Ahead, // it holds requests it sent before taking the replies to earlier ones
    };

    [[nodiscard]] std::chrono::milliseconds now() const;
    // Whether the caller has sent more than the request being answered.
    [[nodiscard]] bool sentAhead(const Connection& connection) const;
    // One turn of the loop: the events at hand, then one request of each connection with news
    // and of a few that sent requests ahead, so that a caller who sends much does not make
    // one who sends little wait.
    void takeTurn();
    void takeConnections(int listener);
    void handleConnection(Connection& connection, std::uint32_t events);
    void giveTurn(Connection& connection, TurnKind kind);
    void serveTurns();
    void serveTurn(const Turn& turn);
    // Reads, when no whole head is held yet, and answers one request.
    void serve(Connection& connection);
    void answerOne(Connection& connection);
    // After a reply has gone whole on a kept connection.
    void readyForNext(Connection& connection);
    void send(Connection& connection, std::string bytes, bool keepAlive);
    void sendRest(Connection& connection);
    void closeAfterLastReply(Connection& connection);
    void dropTheRest(Connection& connection);
    void enter(Connection& connection, Phase phase);
    void watch(Connection& connection, std::uint32_t events);
    void sweep();

    LobbyScripts& m_scripts;
    HttpLimits m_limits;
    std::chrono::steady_clock::time_point m_start;
    int m_epoll = -1;
    std::uint16_t m_port = 0;
    std::vector<int> m_listeners;
    ConnectionTable m_connections;
    std::vector<Turn> m_freshTurns;
    std::deque<Turn> m_aheadTurns;
    std::unique_ptr<QSocketNotifier> m_notifier;
    // Brings the next turn when connections wait for one.
    std::unique_ptr<QTimer> m_nextTurn;
    std::unique_ptr<QTimer> m_sweep;
    // Closed connections whose memory has not gone back to the system yet.
    std::size_t m_closedSinceTrim = 0;
    std::chrono::milliseconds m_lastTrim {0};
    std::function<void(const std::string&, const std::string&)> m_onRequest;
};

} // namespace corvandel::lobbyserver
