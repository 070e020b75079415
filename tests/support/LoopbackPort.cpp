// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LoopbackPort.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvandel::testing {

// Binds a socket to port 0, so that the kernel picks a free port, and keeps it open until the
// destructor. When a step fails, port() stays 0.
ReservedPort::ReservedPort()
    : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    if (m_socket < 0) {
        return;
    }
    const int on = 1;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // SO_REUSEADDR must be set before bind() to count for it; getsockname() then writes the chosen
    // port into address.
    if (::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0
        || ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    // The port arrives in network byte order: bytes 1F 90 mean 8080.
    m_port = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort()
{
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

} // namespace corvandel::testing
