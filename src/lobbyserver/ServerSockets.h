// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The socket calls of the lobby's web server: listening sockets, the caller's address as text and
// how many connections the process may hold open at once.

#include "common/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/socket.h>

namespace corvandel::lobbyserver {

struct ListeningSocket
{
    int fd = -1;
    std::uint16_t port = 0;
};

// A non-blocking socket listening on `address` ("" for every address, IPv6 and IPv4) and `port`
// (0 for any free one).
[[nodiscard]] common::Result<ListeningSocket> listenOn(
    const std::string& address, std::uint16_t port);
// The caller as a plain address: an IPv4 caller on a dual-stack socket reads as IPv4.
[[nodiscard]] std::string callerAddress(const sockaddr_storage& peer);
// Raises the limit of open files to the most allowed and returns it.
std::size_t raiseOpenFileLimit();

} // namespace corvandel::lobbyserver
