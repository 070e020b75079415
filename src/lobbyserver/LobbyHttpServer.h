// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby's small web server: plain HTTP/1.1 GET requests, kept-alive connections, each
// request handed to the lobby scripts. One thread; every limit is there so that no caller can
// make it hold more than a bounded amount of memory or a connection for ever.

#include "common/Result.h"
#include "lobbyserver/LobbyScripts.h"

#include <QElapsedTimer>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class QByteArray;
class QTcpServer;
class QTcpSocket;
class QTimer;

namespace corvandel::lobbyserver {

struct HttpLimits
{
    std::size_t maxConnections = 4096;
    std::size_t maxRequestBytes = 8192;
    std::size_t maxUnreadReplyBytes = 1 << 20;
    std::chrono::milliseconds idleTimeout {30000};
};

class LobbyHttpServer
{
public:
    explicit LobbyHttpServer(LobbyScripts& scripts, HttpLimits limits = {});
    LobbyHttpServer(const LobbyHttpServer&) = delete;
    LobbyHttpServer& operator=(const LobbyHttpServer&) = delete;
    ~LobbyHttpServer();

    // The port listened on, 0 before.
    [[nodiscard]] std::uint16_t port() const;
    [[nodiscard]] std::size_t connectionCount() const { return m_connections.size(); }

    // Listens on `address` ("" for every local address) and `port` (0 for any free one).
    [[nodiscard]] common::Status listen(const std::string& address, std::uint16_t port);
    // Called with every request target (path and query) and its caller's address.
    void setOnRequest(
        std::function<void(const std::string& target, const std::string& address)> onRequest)
    {
        m_onRequest = std::move(onRequest);
    }

private:
    struct Connection
    {
        std::string address;
        std::string received;
        std::chrono::milliseconds lastActivity {0};
    };

    [[nodiscard]] std::chrono::milliseconds now() const;
    void takeConnections();
    void readRequests(QTcpSocket* socket);
    void closeIdleConnections();
    // Answers one request whose head is `head`; false when the connection must close after it.
    bool answer(QTcpSocket* socket, Connection& connection, const std::string& head);
    void reply(QTcpSocket* socket, const ScriptReply& reply, bool keepAlive);

    LobbyScripts& m_scripts;
    HttpLimits m_limits;
    QElapsedTimer m_clock;
    std::unique_ptr<QTcpServer> m_server;
    std::unique_ptr<QTimer> m_idleSweep;
    // The sockets are children of m_server.
    std::unordered_map<QTcpSocket*, Connection> m_connections;
    std::function<void(const std::string&, const std::string&)> m_onRequest;
};

} // namespace corvandel::lobbyserver
