// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A TCP port held for a program under test to listen on, for online tests over real sockets.

#include <cstdint>

namespace corvandel::testing {

// A port the kernel gave and keeps for as long as this lives: a socket bound, not listening, to
// it on every IPv4 address, with SO_REUSEADDR. The kernel then hands the port to no connect() or
// bind(0) of any process, while a listener with SO_REUSEADDR (every QTcpServer on Unix) may still
// take it on the wildcard or a given address (127.0.0.1, 127.0.0.2), again and again.
class ReservedPort
{
public:
    ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;
    ~ReservedPort();

    // 0 when the kernel gave none.
    [[nodiscard]] std::uint16_t port() const { return m_port; }

private:
    int m_socket = -1;
    std::uint16_t m_port = 0;
};

} // namespace corvandel::testing
