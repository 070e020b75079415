// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The socket calls of the lobby's web server: listening sockets, the caller's address as text and
// how many connections the process may hold open at once.

#include "common/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace corvandel::lobbyserver {

struct ListeningSocket
{
    int fd = -1;
    std::uint16_t port = 0;
};

// Non-blocking sockets listening on each of `addresses` ("" for every address, IPv6 and IPv4),
// all on one port: `port`, or for 0 one that is free on every address.
[[nodiscard]] common::Result<std::vector<ListeningSocket>> listenOnAll(
    const std::vector<std::string>& addresses, std::uint16_t port);
// The caller as a plain address: an IPv4 caller on a dual-stack socket reads as IPv4.
[[nodiscard]] std::string callerAddress(const sockaddr_storage& peer);
// Raises the limit of open files to the most allowed and returns it.
std::size_t raiseOpenFileLimit();

} // namespace corvandel::lobbyserver
