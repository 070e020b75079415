// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePeerSocket.h"

#include <gtest/gtest.h>

namespace corvandel::testing {

using platform::PeerSocketState;

// Moves a link between Closed, Listening, Connecting and Connected without a network. The game's
// calls are recorded, and the test's calls play the peer and run the callbacks. acceptConnect(),
// peerCloses() and fail() set the state first, so the callback sees the new one. A request can be
// accepted only while connectionRequested() runs; it lapses when that returns.
bool FakePeerSocket::requestConnection(const std::string& remoteAddress)
{
    if (m_state != PeerSocketState::Listening) {
        return false;
    }
    m_requestPending = true;
    m_requestAddress = remoteAddress;
    connectionRequested(remoteAddress);
    // The state is checked too: a game that accepts and then closes inside the callback ends up
    // Closed, which counts as refused.
    const bool accepted = !m_requestPending && m_state == PeerSocketState::Connected
        && m_remoteAddress == remoteAddress;
    m_requestPending = false;
    return accepted;
}

void FakePeerSocket::acceptConnect(const std::string& remoteAddress)
{
    if (m_state != PeerSocketState::Connecting) {
        ADD_FAILURE() << "acceptConnect() while the game is not connecting";
        return;
    }
    m_state = PeerSocketState::Connected;
    m_remoteAddress = remoteAddress;
    connected();
}

void FakePeerSocket::arrive(const std::string& text)
{
    if (m_state != PeerSocketState::Connected) {
        ADD_FAILURE() << "text arrives on a link that is not connected";
        return;
    }
    dataArrived(text);
}

void FakePeerSocket::peerCloses()
{
    if (m_state != PeerSocketState::Connected) {
        ADD_FAILURE() << "the peer closes a link that is not connected";
        return;
    }
    m_state = PeerSocketState::Closed;
    closedByPeer();
}

void FakePeerSocket::fail(int number, const std::string& description)
{
    // Needs no particular state, so an error can also strike while listening or connecting.
    m_state = PeerSocketState::Closed;
    failed(number, description);
}

common::Status FakePeerSocket::listen(std::uint16_t port)
{
    // An open link is closed, and counted, before the new listen. A listen that fails leaves the
    // state Closed, but its port is still recorded.
    close();
    m_listened.push_back(port);
    if (m_listenFails) {
        return common::failure("the listen failed, as the test asked");
    }
    m_state = PeerSocketState::Listening;
    return common::success();
}

common::Status FakePeerSocket::accept()
{
    if (!m_requestPending) {
        return common::failure("no connection request to accept");
    }
    m_requestPending = false;
    m_state = PeerSocketState::Connected;
    m_remoteAddress = m_requestAddress;
    return common::success();
}

common::Status FakePeerSocket::connectTo(const std::string& host, std::uint16_t port)
{
    close();
    m_connected.push_back({host, port});
    m_state = PeerSocketState::Connecting;
    return common::success();
}

common::Status FakePeerSocket::send(const std::string& text)
{
    if (m_state != PeerSocketState::Connected) {
        return common::failure("the link is not connected");
    }
    if (m_sendFails) {
        return common::failure("the send failed, as the test asked");
    }
    // Reached only when both checks pass, so refused text never shows up in sent().
    m_sent.push_back(text);
    return common::success();
}

void FakePeerSocket::close()
{
    // Closing twice counts once, and a close after the peer's own close or a failure adds nothing.
    if (m_state != PeerSocketState::Closed) {
        ++m_closes;
    }
    m_requestPending = false;
    m_state = PeerSocketState::Closed;
}

void FakePeerSocket::abort()
{
    if (m_state != PeerSocketState::Closed) {
        ++m_aborts;
    }
    m_requestPending = false;
    m_state = PeerSocketState::Closed;
}

} // namespace corvandel::testing
