// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PeerSocket.h"

#include "platform/Log.h"

namespace corvandel::platform {

// Holds the callback side of the socket: each protected event method hands its arguments to
// deliver along with the callback stored for that event. Clearing assigns empty functions to all
// five slots, which also destroys whatever the callbacks had captured.
void PeerSocket::clearCallbacks()
{
    m_onConnectionRequest = {};
    m_onConnect = {};
    m_onDataArrival = {};
    m_onClose = {};
    m_onError = {};
}

void PeerSocket::connectionRequested(const std::string& remoteAddress)
{
    deliver(m_onConnectionRequest, remoteAddress);
}

void PeerSocket::connected()
{
    deliver(m_onConnect);
}

void PeerSocket::dataArrived(const std::string& text)
{
    deliver(m_onDataArrival, text);
}

void PeerSocket::closedByPeer()
{
    deliver(m_onClose);
}

void PeerSocket::failed(int number, const std::string& description)
{
    deliver(m_onError, number, description);
}

} // namespace corvandel::platform
