// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyHttpServer.h"

#include "lobbyserver/HttpMessages.h"
#include "lobbyserver/RequestFramer.h"
#include "lobbyserver/ServerSockets.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <unistd.h>

namespace corvandel::lobbyserver {
namespace {

using namespace std::chrono_literals;

// Events taken from the kernel at once, and callers accepted at once per listening socket: the
// other sockets get their turn in between.
constexpr int kEventBatch = 256;
constexpr int kAcceptBatch = 64;
constexpr std::size_t kReadChunk = 16384;
// What a closing connection may still send before it is cut off.
constexpr std::size_t kMaxDroppedBytes = 65536;
// Connections closed before freed memory is handed back to the system in one go.
constexpr std::size_t kClosesPerTrim = 256;

// Epoll user data: the descriptor, and the connection's serial number (0 for a listening
// socket), so that an event still in hand for a closed descriptor reused since is told apart.
std::uint64_t eventTag(int fd, std::uint32_t serial)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(fd))
        | (static_cast<std::uint64_t>(serial) << 32);
}

} // namespace

struct LobbyHttpServer::Connection : QueueLinks<Connection>
{
    Connection(int socket, std::uint32_t number, std::string from, std::size_t maxHeadBytes)
        : fd(socket)
        , serial(number)
        , address(std::move(from))
        , framer(maxHeadBytes)
    { }

    int fd;
    std::uint32_t serial;
    std::string address;
    RequestFramer framer;
    // Reply bytes the socket has not taken yet.
    std::string unsent;
    Phase phase = Phase::Waiting;
    // When the connection entered its phase.
    std::chrono::milliseconds since {0};
    std::uint32_t watched = 0;
    // The framer's memory as last counted in the server's total.
    std::size_t heldBytes = 0;
    std::size_t droppedBytes = 0;
    bool closeAfterReply = false;
    bool open = true;
};

LobbyHttpServer::LobbyHttpServer(LobbyScripts& scripts, HttpLimits limits)
    : m_scripts(scripts)
    , m_limits(limits)
    , m_start(std::chrono::steady_clock::now())
    , m_epoll(::epoll_create1(EPOLL_CLOEXEC))
    , m_notifier(std::make_unique<QSocketNotifier>(m_epoll, QSocketNotifier::Read))
    , m_sweep(std::make_unique<QTimer>())
{
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] {
        handleEvents();
    });
    const auto shortest = std::min(
        {m_limits.headDeadline, m_limits.idleTimeout, m_limits.replyDeadline, m_limits.closeDelay});
    m_sweep->setInterval(std::clamp<std::chrono::milliseconds>(shortest / 4, 10ms, 500ms));
    QObject::connect(m_sweep.get(), &QTimer::timeout, m_sweep.get(), [this] { sweep(); });
    m_sweep->start();
}

LobbyHttpServer::~LobbyHttpServer()
{
    m_notifier->setEnabled(false);
    for (const auto& connection : m_connections) {
        if (connection) {
            ::close(connection->fd);
        }
    }
    for (const int listener : m_listeners) {
        ::close(listener);
    }
    ::close(m_epoll);
}

common::Status LobbyHttpServer::listen(const std::string& address, std::uint16_t port)
{
    const std::uint16_t wanted = port == 0 ? m_port : port;
    const auto listening = listenOn(address, wanted);
    if (!listening) {
        return common::failure(
            "cannot listen on port " + std::to_string(wanted) + ": " + listening.error());
    }
    epoll_event event {};
    event.events = EPOLLIN;
    event.data.u64 = eventTag(listening.value().fd, 0);
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, listening.value().fd, &event);
    m_listeners.push_back(listening.value().fd);
    m_port = listening.value().port;
    return common::success();
}

std::chrono::milliseconds LobbyHttpServer::now() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - m_start);
}

std::chrono::milliseconds LobbyHttpServer::timeLimit(Phase phase) const
{
    switch (phase) {
    case Phase::Waiting:
        return m_limits.idleTimeout;
    case Phase::Head:
        return m_limits.headDeadline;
    case Phase::Replying:
        return m_limits.replyDeadline;
    case Phase::Closing:
        return m_limits.closeDelay;
    }
    return m_limits.idleTimeout;
}

void LobbyHttpServer::handleEvents()
{
    epoll_event events[kEventBatch];
    const int ready = ::epoll_wait(m_epoll, events, kEventBatch, 0);
    for (int i = 0; i < ready; ++i) {
        const int fd = static_cast<int>(events[i].data.u64 & 0xFFFFFFFFU);
        const auto serial = static_cast<std::uint32_t>(events[i].data.u64 >> 32);
        if (serial == 0) {
            takeConnections(fd);
        } else if (static_cast<std::size_t>(fd) < m_connections.size() && m_connections[fd]
            && m_connections[fd]->serial == serial) {
            handleConnection(*m_connections[fd], events[i].events);
        }
    }
    m_closed.clear();
}

void LobbyHttpServer::takeConnections(int listener)
{
    for (int taken = 0; taken < kAcceptBatch; ++taken) {
        sockaddr_storage peer {};
        socklen_t size = sizeof(peer);
        const int fd = ::accept4(
            listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if ((errno == EMFILE || errno == ENFILE) && makeRoom()) {
                continue;
            }
            return;
        }
        std::string address = callerAddress(peer);
        const auto fromThere = m_perAddress.find(address);
        if ((fromThere != m_perAddress.end()
                && fromThere->second >= m_limits.maxConnectionsPerAddress)
            || (m_connectionCount >= m_limits.maxConnections && !makeRoom())) {
            ::close(fd);
            continue;
        }
        ++m_perAddress[address];
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        if (static_cast<std::size_t>(fd) >= m_connections.size()) {
            m_connections.resize(static_cast<std::size_t>(fd) + 1);
        }
        auto connection = std::make_unique<Connection>(
            fd, m_nextSerial, std::move(address), m_limits.maxHeadBytes);
        m_nextSerial = m_nextSerial == UINT32_MAX ? 1 : m_nextSerial + 1;
        epoll_event event {};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.u64 = eventTag(fd, connection->serial);
        ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event);
        connection->watched = event.events;
        connection->since = now();
        m_phases[static_cast<std::size_t>(Phase::Waiting)].pushBack(connection.get());
        m_connections[static_cast<std::size_t>(fd)] = std::move(connection);
        ++m_connectionCount;
    }
}

void LobbyHttpServer::handleConnection(Connection& connection, std::uint32_t events)
{
    if ((events & EPOLLERR) != 0) {
        close(connection);
        return;
    }
    if ((events & EPOLLOUT) != 0 && connection.phase == Phase::Replying) {
        sendRest(connection);
    }
    if (!connection.open || (events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP)) == 0) {
        return;
    }
    if (connection.phase == Phase::Closing) {
        dropTheRest(connection);
    } else if (connection.phase == Phase::Replying) {
        // Reading waits until the caller has taken the reply; only a hang-up counts now.
        if ((events & EPOLLHUP) != 0) {
            close(connection);
        }
    } else {
        readRequests(connection);
    }
}

void LobbyHttpServer::readRequests(Connection& connection)
{
    char chunk[kReadChunk];
    const ssize_t got = ::recv(connection.fd, chunk, sizeof(chunk), 0);
    if (got <= 0) {
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            close(connection);
        }
        return;
    }
    if (connection.phase == Phase::Waiting) {
        enter(connection, Phase::Head);
    }
    connection.framer.append(std::string_view(chunk, static_cast<std::size_t>(got)));
    answerRequests(connection);
    if (connection.open) {
        updateHeldBytes(connection);
        keepWithinBudgets();
    }
}

void LobbyHttpServer::answerRequests(Connection& connection)
{
    std::string head;
    while (connection.open && connection.phase == Phase::Head) {
        switch (connection.framer.next(head)) {
        case RequestFramer::Step::More:
            if (connection.framer.buffered() == 0) {
                enter(connection, Phase::Waiting);
            }
            return;
        case RequestFramer::Step::TooLarge:
            send(connection, replyBytes(errorReply(431), false), false);
            return;
        case RequestFramer::Step::Head:
            break;
        }
        const RequestHead request = readRequestHead(head);
        if (request.errorStatus != 0) {
            send(connection, replyBytes(errorReply(request.errorStatus), false), false);
            return;
        }
        if (m_onRequest) {
            m_onRequest(request.target, connection.address);
        }
        const ScriptReply reply = m_scripts.answer(request.target, connection.address, now());
        send(connection, replyBytes(reply, request.keepAlive), request.keepAlive);
        if (connection.open && connection.phase == Phase::Head) {
            // The next head, if any of it came, counts from now.
            enter(connection, Phase::Head);
        }
    }
}

void LobbyHttpServer::send(Connection& connection, std::string bytes, bool keepAlive)
{
    const ssize_t sent = ::send(connection.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        close(connection);
        return;
    }
    bytes.erase(0, static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
    connection.closeAfterReply = !keepAlive;
    if (!bytes.empty()) {
        connection.unsent = std::move(bytes);
        m_unsentBytes += connection.unsent.size();
        enter(connection, Phase::Replying);
        // Only whether the caller takes more: a caller that half-closed would wake us for ever.
        watch(connection, EPOLLOUT);
        keepWithinBudgets();
        return;
    }
    if (!keepAlive) {
        ::shutdown(connection.fd, SHUT_WR);
        enter(connection, Phase::Closing);
    }
}

void LobbyHttpServer::sendRest(Connection& connection)
{
    const ssize_t sent =
        ::send(connection.fd, connection.unsent.data(), connection.unsent.size(), MSG_NOSIGNAL);
    if (sent < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            close(connection);
        }
        return;
    }
    m_unsentBytes -= static_cast<std::size_t>(sent);
    connection.unsent.erase(0, static_cast<std::size_t>(sent));
    if (!connection.unsent.empty()) {
        return;
    }
    std::string().swap(connection.unsent);
    watch(connection, EPOLLIN | EPOLLRDHUP);
    if (connection.closeAfterReply) {
        ::shutdown(connection.fd, SHUT_WR);
        enter(connection, Phase::Closing);
        return;
    }
    // Requests sent ahead of their turn are answered now.
    enter(connection, Phase::Head);
    answerRequests(connection);
    if (connection.open) {
        updateHeldBytes(connection);
    }
}

void LobbyHttpServer::dropTheRest(Connection& connection)
{
    char chunk[kReadChunk];
    const ssize_t got = ::recv(connection.fd, chunk, sizeof(chunk), 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    connection.droppedBytes += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    if (got <= 0 || connection.droppedBytes > kMaxDroppedBytes) {
        close(connection);
    }
}

void LobbyHttpServer::enter(Connection& connection, Phase phase)
{
    m_phases[static_cast<std::size_t>(connection.phase)].remove(&connection);
    connection.phase = phase;
    connection.since = now();
    m_phases[static_cast<std::size_t>(phase)].pushBack(&connection);
}

void LobbyHttpServer::watch(Connection& connection, std::uint32_t events)
{
    if (connection.watched == events) {
        return;
    }
    epoll_event event {};
    event.events = events;
    event.data.u64 = eventTag(connection.fd, connection.serial);
    ::epoll_ctl(m_epoll, EPOLL_CTL_MOD, connection.fd, &event);
    connection.watched = events;
}

void LobbyHttpServer::updateHeldBytes(Connection& connection)
{
    m_heldHeadBytes = m_heldHeadBytes - connection.heldBytes + connection.framer.held();
    connection.heldBytes = connection.framer.held();
}

void LobbyHttpServer::keepWithinBudgets()
{
    while (m_heldHeadBytes > m_limits.maxHeldHeadBytes && closeOldest({Phase::Head})) { }
    while (m_unsentBytes > m_limits.maxUnsentReplyBytes && closeOldest({Phase::Replying})) { }
}

bool LobbyHttpServer::makeRoom()
{
    // Connections that are done or stuck go first; a lobby window between two refreshes last.
    return closeOldest({Phase::Closing, Phase::Replying, Phase::Head, Phase::Waiting});
}

bool LobbyHttpServer::closeOldest(std::initializer_list<Phase> phases)
{
    for (const Phase phase : phases) {
        if (Connection* oldest = m_phases[static_cast<std::size_t>(phase)].first()) {
            close(*oldest);
            return true;
        }
    }
    return false;
}

void LobbyHttpServer::close(Connection& connection)
{
    if (!connection.open) {
        return;
    }
    connection.open = false;
    m_phases[static_cast<std::size_t>(connection.phase)].remove(&connection);
    m_heldHeadBytes -= connection.heldBytes;
    m_unsentBytes -= connection.unsent.size();
    const auto fromThere = m_perAddress.find(connection.address);
    if (--fromThere->second == 0) {
        m_perAddress.erase(fromThere);
    }
    ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, connection.fd, nullptr);
    ::close(connection.fd);
    --m_connectionCount;
    ++m_closedSinceTrim;
    // Freed once the events in hand are handled: one of them may still name this connection.
    m_closed.push_back(std::move(m_connections[static_cast<std::size_t>(connection.fd)]));
}

void LobbyHttpServer::sweep()
{
    const std::chrono::milliseconds at = now();
    for (std::size_t p = 0; p < kPhases; ++p) {
        const std::chrono::milliseconds limit = timeLimit(static_cast<Phase>(p));
        while (Connection* oldest = m_phases[p].first()) {
            if (at - oldest->since < limit) {
                break;
            }
            close(*oldest);
        }
    }
    m_closed.clear();
    m_scripts.sweep(at);
    if (m_closedSinceTrim >= kClosesPerTrim) {
        // The memory of many closed connections lies scattered in the heap: give it back.
        ::malloc_trim(0);
        m_closedSinceTrim = 0;
    }
}

} // namespace corvandel::lobbyserver
