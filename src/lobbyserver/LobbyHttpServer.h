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
    [[nodiscard]] std::chrono::milliseconds now() const;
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
    void sweep();

    LobbyScripts& m_scripts;
    std::chrono::steady_clock::time_point m_start;
    int m_epoll = -1;
    std::uint16_t m_port = 0;
    std::vector<int> m_listeners;
    ConnectionTable m_connections;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_sweep;
    // Closed connections whose memory has not gone back to the system yet.
    std::size_t m_closedSinceTrim = 0;
    std::chrono::milliseconds m_lastTrim {0};
    std::function<void(const std::string&, const std::string&)> m_onRequest;
};

} // namespace corvandel::lobbyserver
