// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The connections the lobby's web server holds: the phase each one is in and since when, how
// many come from each caller, and the memory they hold together. It decides which connection
// goes when room or memory runs short and which ones have run out of time; the server does the
// reading and writing.

#include "lobbyserver/ConnectionQueue.h"
#include "lobbyserver/HttpLimits.h"
#include "lobbyserver/RequestFramer.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvandel::lobbyserver {

enum class Phase
{
    Waiting, // for the first byte of a request
    Head, // a head is arriving
    Replying, // the caller is slow to take a reply; nothing more is read meanwhile
    // The caller keeps sending requests ahead of the replies it takes: nothing more is read, and
    // the connection ends when its time runs out.
    Stalled,
    Closing, // the last reply is gone; the caller's last bytes are dropped
};

struct Connection : QueueLinks<Connection>
{
    Connection(int socket,
        std::uint32_t number,
        std::string from,
        std::string counted,
        std::size_t maxHeadBytes)
        : fd(socket)
        , serial(number)
        , address(std::move(from))
        , origin(std::move(counted))
        , framer(maxHeadBytes)
    { }

    int fd;
    // Tells this connection from a later one on the same descriptor.
    std::uint32_t serial;
    std::string address;
    // What the per-address cap counts it by.
    std::string origin;
    RequestFramer framer;
    // Reply bytes the socket has not taken yet.
    std::string unsent;
    Phase phase = Phase::Waiting;
    // When the connection entered its phase.
    std::chrono::milliseconds since {0};
    // The events the server waits for on it.
    std::uint32_t watched = 0;
    // The framer's memory as last counted in the total.
    std::size_t heldBytes = 0;
    std::size_t droppedBytes = 0;
    // Requests answered in a row while the caller had already sent more.
    std::size_t answeredAhead = 0;
    // Waits in the server's list of connections to serve at its next turn.
    bool hasTurn = false;
    bool closeAfterReply = false;
    bool open = true;
};

class ConnectionTable
{
public:
    explicit ConnectionTable(const HttpLimits& limits);
    ConnectionTable(const ConnectionTable&) = delete;
    ConnectionTable& operator=(const ConnectionTable&) = delete;
    ~ConnectionTable();

    [[nodiscard]] std::size_t size() const { return m_size; }
    // The open connection on `fd` whose serial is `serial`.
    [[nodiscard]] Connection* find(int fd, std::uint32_t serial) const;
    // Connections closed since the last call; the count starts again.
    [[nodiscard]] std::size_t takeClosedCount();

    // Takes the socket `fd` of a caller at `address`, in the Waiting phase; nullptr, with the
    // socket closed, when the caller is at its cap or no room can be made.
    Connection* add(int fd, const std::string& address, std::chrono::milliseconds now);
    // Closes a connection to make room for a new caller; false when there is none.
    bool makeRoom();
    void enter(Connection& connection, Phase phase, std::chrono::milliseconds now);
    // After the connection's framer took or gave bytes: over the budget, the oldest heads go.
    void countHeldBytes(Connection& connection);
    // Keeps `bytes` until the socket takes them: over the budget, the oldest replies go.
    void keepUnsent(Connection& connection, std::string bytes);
    void dropSent(Connection& connection, std::size_t count);
    void close(Connection& connection);
    // Closes the connections that have been in their phase for longer than its time limit.
    void closeExpired(std::chrono::milliseconds now);
    // Frees the closed connections, once no event in hand can name them.
    void releaseClosed() { m_closed.clear(); }

private:
    [[nodiscard]] std::chrono::milliseconds timeLimit(Phase phase) const;
    // Closes the connection that has waited longest in the first busy phase of `phases`.
    bool closeOldest(std::initializer_list<Phase> phases);
    ConnectionQueue<Connection>& queue(Phase phase)
    {
        return m_phases[static_cast<std::size_t>(phase)];
    }

    HttpLimits m_limits;
    // By descriptor.
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::vector<std::unique_ptr<Connection>> m_closed;
    std::size_t m_size = 0;
    std::uint32_t m_nextSerial = 1;
    std::array<ConnectionQueue<Connection>, 5> m_phases;
    std::unordered_map<std::string, std::size_t> m_perOrigin;
    std::size_t m_heldHeadBytes = 0;
    std::size_t m_unsentBytes = 0;
    std::size_t m_closedCount = 0;
};

} // namespace corvandel::lobbyserver
