// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/ConnectionTable.h"

#include "lobbyserver/NetworkPrefix.h"

#include <unistd.h>

namespace corvandel::lobbyserver {

// Keeps open connections in slots indexed by descriptor and links each one into the queue of its
// current phase. Entering a phase stamps the time and joins the back of its queue, so expiry and
// eviction only look at queue fronts. Closing settles the tallies at once but parks the object
// until releaseClosed(), so a reference the server still holds survives an eviction.
ConnectionTable::ConnectionTable(const HttpLimits& limits)
    : m_limits(limits)
{ }

ConnectionTable::~ConnectionTable()
{
    // Connections parked in m_closed had their descriptors closed already, so only the slots are
    // walked.
    for (const auto& connection : m_connections) {
        if (connection) {
            ::close(connection->fd);
        }
    }
}

Connection* ConnectionTable::find(int fd, std::uint32_t serial) const
{
    if (fd < 0 || static_cast<std::size_t>(fd) >= m_connections.size()) {
        return nullptr;
    }
    Connection* const connection = m_connections[static_cast<std::size_t>(fd)].get();
    // The kernel reuses descriptor numbers, so an event for an earlier connection on this one
    // fails the serial test.
    return connection != nullptr && connection->serial == serial ? connection : nullptr;
}

std::size_t ConnectionTable::takeClosedCount()
{
    const std::size_t count = m_closedCount;
    m_closedCount = 0;
    return count;
}

Connection* ConnectionTable::add(int fd, const std::string& address, std::chrono::milliseconds now)
{
    std::string origin = connectionOrigin(address);
    const auto fromThere = m_perOrigin.find(origin);
    // The origin's cap is tested first, so a caller already at its cap evicts nobody.
    if ((fromThere != m_perOrigin.end() && fromThere->second >= m_limits.maxConnectionsPerAddress)
        || (m_size >= m_limits.maxConnections && !makeRoom())) {
        ::close(fd);
        return nullptr;
    }
    // Looked up afresh: makeRoom() may have closed this origin's last connection and erased the
    // entry fromThere pointed to.
    ++m_perOrigin[origin];
    if (static_cast<std::size_t>(fd) >= m_connections.size()) {
        m_connections.resize(static_cast<std::size_t>(fd) + 1);
    }
    auto& slot = m_connections[static_cast<std::size_t>(fd)];
    slot = std::make_unique<Connection>(
        fd, m_nextSerial, address, std::move(origin), m_limits.maxHeadBytes);
    // Wraps to 1, since the server's event tags use serial 0 for listening sockets.
    m_nextSerial = m_nextSerial == UINT32_MAX ? 1 : m_nextSerial + 1;
    slot->since = now;
    queue(Phase::Waiting).pushBack(slot.get());
    ++m_size;
    return slot.get();
}

bool ConnectionTable::makeRoom()
{
    // Connections that are done or stuck go first; a lobby window between two refreshes last.
    return closeOldest(
        {Phase::Closing, Phase::Stalled, Phase::Replying, Phase::Head, Phase::Waiting});
}

void ConnectionTable::enter(Connection& connection, Phase phase, std::chrono::milliseconds now)
{
    // The removal must come before the phase changes, because the phase selects the queue.
    // Entering the same phase again restarts its clock.
    queue(connection.phase).remove(&connection);
    connection.phase = phase;
    connection.since = now;
    queue(phase).pushBack(&connection);
}

void ConnectionTable::countHeldBytes(Connection& connection)
{
    m_heldHeadBytes = m_heldHeadBytes - connection.heldBytes + connection.framer.held();
    connection.heldBytes = connection.framer.held();
    // This can close the given connection too, so callers must check `open` before going on with
    // it.
    while (m_heldHeadBytes > m_limits.maxHeldHeadBytes && closeOldest({Phase::Head})) { }
}

void ConnectionTable::keepUnsent(Connection& connection, std::string bytes)
{
    connection.unsent = std::move(bytes);
    m_unsentBytes += connection.unsent.size();
    // The server enters Replying first, which puts this connection last in line; it still goes if
    // older replies free too little.
    while (m_unsentBytes > m_limits.maxUnsentReplyBytes && closeOldest({Phase::Replying})) { }
}

void ConnectionTable::dropSent(Connection& connection, std::size_t count)
{
    m_unsentBytes -= count;
    connection.unsent.erase(0, count);
    if (connection.unsent.empty()) {
        // erase() keeps the capacity; the swap gives the buffer back while the connection idles.
        std::string().swap(connection.unsent);
    }
}

void ConnectionTable::close(Connection& connection)
{
    if (!connection.open) {
        return;
    }
    connection.open = false;
    queue(connection.phase).remove(&connection);
    m_heldHeadBytes -= connection.heldBytes;
    m_unsentBytes -= connection.unsent.size();
    const auto fromThere = m_perOrigin.find(connection.origin);
    if (--fromThere->second == 0) {
        m_perOrigin.erase(fromThere);
    }
    // Closing the descriptor takes it out of the epoll set as well.
    ::close(connection.fd);
    --m_size;
    ++m_closedCount;
    // The slot is now empty for a new connection on the same descriptor, while the moved pointer
    // keeps the object at its address.
    m_closed.push_back(std::move(m_connections[static_cast<std::size_t>(connection.fd)]));
}

void ConnectionTable::closeExpired(std::chrono::milliseconds now)
{
    for (const Phase phase :
        {Phase::Waiting, Phase::Head, Phase::Replying, Phase::Stalled, Phase::Closing}) {
        while (Connection* oldest = queue(phase).first()) {
            // Later entries are younger under the same limit, so the first unexpired one ends the
            // phase. With a limit of 10000 ms and `since` 5000, it stays at 14999 and goes at
            // 15000.
            if (now - oldest->since < timeLimit(phase)) {
                break;
            }
            close(*oldest);
        }
    }
}

std::chrono::milliseconds ConnectionTable::timeLimit(Phase phase) const
{
    switch (phase) {
    case Phase::Waiting:
        return m_limits.idleTimeout;
    case Phase::Head:
        return m_limits.headDeadline;
    case Phase::Replying:
    case Phase::Stalled:
        return m_limits.replyDeadline;
    case Phase::Closing:
        return m_limits.closeDelay;
    }
    return m_limits.idleTimeout;
}

bool ConnectionTable::closeOldest(std::initializer_list<Phase> phases)
{
    // The order of the list outranks age: a newer connection in an earlier phase goes before an
    // older one in a later phase.
    for (const Phase phase : phases) {
        if (Connection* oldest = queue(phase).first()) {
            close(*oldest);
            return true;
        }
    }
    return false;
}

} // namespace corvandel::lobbyserver
