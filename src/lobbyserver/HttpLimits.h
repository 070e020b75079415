// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The limits of the lobby's web server: so that no caller, nor many callers from one address,
// can make it hold more than a bounded amount of memory, or hold a connection for ever.

#include <chrono>
#include <cstddef>

namespace corvandel::lobbyserver {

struct HttpLimits
{
    // Connections held at once; past it an older one makes room for a new caller.
    std::size_t maxConnections = 16384;
    // From one IPv4 address, or one IPv6 /64.
    std::size_t maxConnectionsPerAddress = 32;
    std::size_t maxHeadBytes = 8192;
    // Held across all connections: heads still coming, and replies their callers have not read.
    std::size_t maxHeldHeadBytes = std::size_t {8} << 20;
    std::size_t maxUnsentReplyBytes = std::size_t {8} << 20;
    // A whole head must arrive within this time of its first byte.
    std::chrono::milliseconds headDeadline {10000};
    // A connection between two requests.
    std::chrono::milliseconds idleTimeout {60000};
    // Requests answered in a row to a caller that had already sent the next one: past it, the
    // caller is not reading its replies, and nothing more is read from it either.
    std::size_t maxRequestsAhead = 4;
    // A whole reply must be taken within this time once the caller stopped reading; a caller
    // past its requests ahead is held as long, then let go.
    std::chrono::milliseconds replyDeadline {10000};
    // After a last reply, the caller's further bytes are read and dropped for this long, so that
    // closing does not reset the connection under the reply.
    std::chrono::milliseconds closeDelay {2000};
};

} // namespace corvandel::lobbyserver
