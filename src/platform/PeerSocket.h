// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One end of the TCP link between two players: it listens on a port and accepts one connection,
// or connects to an address; then it sends and receives text.

#include "common/Result.h"

#include <cstdint>
#include <functional>
#include <string>

namespace corvandel::platform {

enum class PeerSocketState
{
    Closed,
    Listening,
    Connecting,
    Connected,
};

class PeerSocket
{
public:
    PeerSocket() = default;
    PeerSocket(const PeerSocket&) = delete;
    PeerSocket& operator=(const PeerSocket&) = delete;
    virtual ~PeerSocket() = default;

    [[nodiscard]] virtual PeerSocketState state() const = 0;
    // The other end's address ("192.0.2.7"), from a connection request on; "" before.
    [[nodiscard]] virtual std::string remoteAddress() const = 0;

    // Closes whatever was open, then listens on `port` of every local address.
    [[nodiscard]] virtual common::Status listen(std::uint16_t port) = 0;
    // Only inside the connection-request callback: stops listening and takes the connection.
    // A request that is not accepted there is dropped.
    [[nodiscard]] virtual common::Status accept() = 0;
    // Closes whatever was open, then starts connecting; the connect callback tells success and
    // the error callback failure.
    [[nodiscard]] virtual common::Status connectTo(const std::string& host, std::uint16_t port) = 0;
    // Fails too when the peer has left too much of what was sent unread.
    [[nodiscard]] virtual common::Status send(const std::string& text) = 0;
    // Our own close: no callback follows. Text already sent still goes out.
    virtual void close() = 0;
    // Our own close at once: nothing more is read, what was not sent yet is dropped, and no
    // callback follows.
    virtual void abort() = 0;

    // Events. Each runs on the main thread between other events; clear them (clearCallbacks)
    // before their receiver dies.
    void setOnConnectionRequest(std::function<void(const std::string& remoteAddress)> callback)
    {
        m_onConnectionRequest = std::move(callback);
    }
    void setOnConnect(std::function<void()> callback) { m_onConnect = std::move(callback); }
    // The text that arrived, as it arrived: a message may come in pieces or several at once.
    // Each call carries a bounded amount; more that waits comes in later calls.
    void setOnDataArrival(std::function<void(const std::string& text)> callback)
    {
        m_onDataArrival = std::move(callback);
    }
    // The other end closed the link.
    void setOnClose(std::function<void()> callback) { m_onClose = std::move(callback); }
    // The link failed (refused, unreachable, reset); the socket is closed by then and no close
    // event follows.
    void setOnError(std::function<void(int number, const std::string& description)> callback)
    {
        m_onError = std::move(callback);
    }
    void clearCallbacks();

protected:
    void connectionRequested(const std::string& remoteAddress);
    void connected();
    void dataArrived(const std::string& text);
    void closedByPeer();
    void failed(int number, const std::string& description);

private:
    std::function<void(const std::string&)> m_onConnectionRequest;
    std::function<void()> m_onConnect;
    std::function<void(const std::string&)> m_onDataArrival;
    std::function<void()> m_onClose;
    std::function<void(int, const std::string&)> m_onError;
};

} // namespace corvandel::platform
