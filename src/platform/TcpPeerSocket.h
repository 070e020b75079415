// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The peer link over Qt's TCP sockets. A connect that gets no answer fails after a time-out of
// its own, not after the system's two minutes. What a peer sends is read in bounded pieces, one
// piece per turn of the event loop, and no more than a bounded amount waits unread: a peer that
// sends faster waits in its own socket.

#include "platform/PeerSocket.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

class QObject;
class QTcpServer;
class QTcpSocket;

namespace corvandel::platform {

class TcpPeerSocket final : public PeerSocket
{
public:
    // The most handed on in one arrival.
    static constexpr std::size_t kMaxArrivalBytes = 4096;
    // The most received and kept unread.
    static constexpr std::size_t kMaxUnreadBytes = 64 * 1024;
    // Sending fails once the peer leaves this much unread.
    static constexpr std::size_t kMaxUnsentBytes = 64 * 1024;

    // With a `localAddress` ("127.0.0.2") both ways of the end keep to it: it listens there and
    // connects out from there, so that two players can share one machine; "" for every address.
    explicit TcpPeerSocket(std::string localAddress = {},
        std::chrono::milliseconds connectTimeout = std::chrono::seconds(15));
    ~TcpPeerSocket() override;

    [[nodiscard]] PeerSocketState state() const override { return m_state; }
    [[nodiscard]] std::string remoteAddress() const override { return m_remoteAddress; }
    // The port listened on; useful when listen() was given 0 for any free port.
    [[nodiscard]] std::uint16_t listeningPort() const;
    // Bytes of the open link received and not yet handed on.
    [[nodiscard]] std::size_t bufferedBytes() const;

    [[nodiscard]] common::Status listen(std::uint16_t port) override;
    [[nodiscard]] common::Status accept() override;
    [[nodiscard]] common::Status connectTo(const std::string& host, std::uint16_t port) override;
    [[nodiscard]] common::Status send(const std::string& text) override;
    void close() override;
    void abort() override;

private:
    enum class Shutdown
    {
        AfterSending,
        AtOnce,
    };

    void shut(Shutdown how);
    void takeConnectionRequests();
    void adopt(QTcpSocket* socket);
    void detach(QTcpSocket* socket);
    void readArrivals(QTcpSocket* socket);
    // Reads what still waits in a later turn of the event loop.
    void readLater(QTcpSocket* socket);
    void socketFailed(QTcpSocket* socket, int number, const std::string& description);

    std::string m_localAddress;
    std::chrono::milliseconds m_connectTimeout;
    // Owns (as Qt parent) the sockets of this end and is the context of their connections.
    std::unique_ptr<QObject> m_context;
    std::unique_ptr<QTcpServer> m_server;
    QTcpSocket* m_socket = nullptr; // child of m_context
    QTcpSocket* m_request = nullptr; // the connection offered to the request callback
    PeerSocketState m_state = PeerSocketState::Closed;
    // The socket whose next piece is to be read in a later turn.
    const QTcpSocket* m_readPostedFor = nullptr;
    std::string m_remoteAddress;
};

} // namespace corvandel::platform
