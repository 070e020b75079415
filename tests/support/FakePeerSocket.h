// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A peer link without a network: it records what the game does with it, and the test plays the
// other end (a connection request, text arriving, a close, an error). Fails on demand.

#include "platform/PeerSocket.h"

#include <vector>

namespace corvandel::testing {

class FakePeerSocket final : public platform::PeerSocket
{
public:
    struct Endpoint
    {
        std::string host;
        std::uint16_t port = 0;
        bool operator==(const Endpoint&) const = default;
    };

    [[nodiscard]] const std::vector<std::string>& sent() const { return m_sent; }
    [[nodiscard]] const std::vector<std::uint16_t>& portsListened() const { return m_listened; }
    [[nodiscard]] const std::vector<Endpoint>& connectsStarted() const { return m_connected; }
    [[nodiscard]] int closeCount() const { return m_closes; }
    [[nodiscard]] int abortCount() const { return m_aborts; }

    void setListenFails(bool fail) { m_listenFails = fail; }
    void setSendFails(bool fail) { m_sendFails = fail; }

    // The other end. Each runs the game's callback as the real socket would.
    // A request while listening; true when the game accepted it.
    bool requestConnection(const std::string& remoteAddress);
    // The connection that connectTo() started is made.
    void acceptConnect(const std::string& remoteAddress);
    void arrive(const std::string& text);
    void peerCloses();
    void fail(int number, const std::string& description);

    [[nodiscard]] platform::PeerSocketState state() const override { return m_state; }
    [[nodiscard]] std::string remoteAddress() const override { return m_remoteAddress; }
    [[nodiscard]] common::Status listen(std::uint16_t port) override;
    [[nodiscard]] common::Status accept() override;
    [[nodiscard]] common::Status connectTo(const std::string& host, std::uint16_t port) override;
    [[nodiscard]] common::Status send(const std::string& text) override;
    void close() override;
    void abort() override;

private:
    std::vector<std::string> m_sent;
    std::vector<std::uint16_t> m_listened;
    std::vector<Endpoint> m_connected;
    int m_closes = 0;
    int m_aborts = 0;
    bool m_listenFails = false;
    bool m_sendFails = false;
    bool m_requestPending = false;
    std::string m_requestAddress;
    platform::PeerSocketState m_state = platform::PeerSocketState::Closed;
    std::string m_remoteAddress;
};

} // namespace corvandel::testing
