// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyHttpServer.h"

#include "lobbyserver/HttpMessages.h"
#include "lobbyserver/ServerSockets.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace corvandel::lobbyserver {
namespace {

using namespace std::chrono_literals;

// Events taken from the kernel at once, and callers accepted at once per listening socket: the
// other sockets get their turn in between.
constexpr int kEventBatch = 256;
constexpr int kAcceptBatch = 64;
// Connections that sent requests ahead served in one turn, one request each, after those with
// news from their sockets.
constexpr std::size_t kAheadTurnsAtOnce = 64;
// Read from a connection at once: a few requests, or part of a long head.
constexpr std::size_t kReadChunk = 4096;
// What a closing connection may still send before it is cut off.
constexpr std::size_t kMaxDroppedBytes = 65536;
// Connections closed before freed memory is handed back to the system in one go, at most this
// often: going through the heap takes a moment that the requests then wait.
constexpr std::size_t kClosesPerTrim = 256;
constexpr std::chrono::milliseconds kTrimInterval {2000};

// Epoll user data: the descriptor, and the connection's serial number (0 for a listening
// socket), so that an event still in hand for a closed descriptor reused since is told apart.
std::uint64_t eventTag(int fd, std::uint32_t serial)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(fd))
        | (static_cast<std::uint64_t>(serial) << 32);
}

bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

} // namespace

LobbyHttpServer::LobbyHttpServer(LobbyScripts& scripts, HttpLimits limits)
    : m_scripts(scripts)
    , m_limits(limits)
    , m_start(std::chrono::steady_clock::now())
    , m_epoll(::epoll_create1(EPOLL_CLOEXEC))
    , m_connections(limits)
    , m_notifier(std::make_unique<QSocketNotifier>(m_epoll, QSocketNotifier::Read))
    , m_nextTurn(std::make_unique<QTimer>())
    , m_sweep(std::make_unique<QTimer>())
{
    QObject::connect(
        m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { takeTurn(); });
    m_nextTurn->setSingleShot(true);
    m_nextTurn->setInterval(0);
    QObject::connect(m_nextTurn.get(), &QTimer::timeout, m_nextTurn.get(), [this] { takeTurn(); });
    const auto shortest = std::min(
        {limits.headDeadline, limits.idleTimeout, limits.replyDeadline, limits.closeDelay});
    m_sweep->setInterval(std::clamp<std::chrono::milliseconds>(shortest / 4, 10ms, 500ms));
    QObject::connect(m_sweep.get(), &QTimer::timeout, m_sweep.get(), [this] { sweep(); });
    m_sweep->start();
}

LobbyHttpServer::~LobbyHttpServer()
{
    m_notifier->setEnabled(false);
    for (const int listener : m_listeners) {
        ::close(listener);
    }
    ::close(m_epoll);
}

common::Status LobbyHttpServer::listen(
    const std::vector<std::string>& addresses, std::uint16_t port)
{
    const auto listening = listenOnAll(addresses, port);
    if (!listening) {
        return common::failure(listening.error());
    }
    for (const ListeningSocket& socket : listening.value()) {
        epoll_event event {};
        event.events = EPOLLIN;
        event.data.u64 = eventTag(socket.fd, 0);
        ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, socket.fd, &event);
        m_listeners.push_back(socket.fd);
        m_port = socket.port;
    }
    return common::success();
}

std::chrono::milliseconds LobbyHttpServer::now() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - m_start);
}

void LobbyHttpServer::takeTurn()
{
    epoll_event events[kEventBatch];
    const int ready = ::epoll_wait(m_epoll, events, kEventBatch, 0);
    for (int i = 0; i < ready; ++i) {
        const int fd = static_cast<int>(events[i].data.u64 & 0xFFFFFFFFU);
        const auto serial = static_cast<std::uint32_t>(events[i].data.u64 >> 32);
        if (serial == 0) {
            takeConnections(fd);
        } else if (Connection* const connection = m_connections.find(fd, serial)) {
            handleConnection(*connection, events[i].events);
        }
    }
    serveTurns();
    if (!m_aheadTurns.empty()) {
        // Their bytes are already read: the sockets may never wake us again.
        m_nextTurn->start();
    }
    m_connections.releaseClosed();
}

void LobbyHttpServer::takeConnections(int listener)
{
    for (int taken = 0; taken < kAcceptBatch; ++taken) {
        sockaddr_storage peer {};
        socklen_t size = sizeof(peer);
        const int fd = ::accept4(
            listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if ((errno == EMFILE || errno == ENFILE) && m_connections.makeRoom()) {
                continue;
            }
            return;
        }
        Connection* const connection = m_connections.add(fd, callerAddress(peer), now());
        if (connection == nullptr) {
            continue;
        }
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        epoll_event event {};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.u64 = eventTag(fd, connection->serial);
        ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event);
        connection->watched = event.events;
    }
}

void LobbyHttpServer::handleConnection(Connection& connection, std::uint32_t events)
{
    if ((events & EPOLLERR) != 0) {
        m_connections.close(connection);
        return;
    }
    if ((events & EPOLLOUT) != 0 && connection.phase == Phase::Replying) {
        sendRest(connection);
    }
    if (!connection.open || (events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP)) == 0) {
        return;
    }
    switch (connection.phase) {
    case Phase::Closing:
        dropTheRest(connection);
        break;
    case Phase::Replying:
        // Reading waits until the caller has taken the reply; only a hang-up counts now.
        if ((events & EPOLLHUP) != 0) {
            m_connections.close(connection);
        }
        break;
    case Phase::Stalled:
        // The caller hung up, or half of it.
        m_connections.close(connection);
        break;
    case Phase::Waiting:
    case Phase::Head:
        giveTurn(connection, TurnKind::Fresh);
        break;
    }
}

void LobbyHttpServer::giveTurn(Connection& connection, TurnKind kind)
{
    if (connection.hasTurn) {
        return;
    }
    connection.hasTurn = true;
    const Turn turn {connection.fd, connection.serial};
    if (kind == TurnKind::Fresh) {
        m_freshTurns.push_back(turn);
    } else {
        m_aheadTurns.push_back(turn);
    }
}

void LobbyHttpServer::serveTurns()
{
    std::vector<Turn> fresh;
    fresh.swap(m_freshTurns);
    for (const Turn& turn : fresh) {
        serveTurn(turn);
    }
    // Those that sent ahead come after, a few at a time, so that the next requests that arrive
    // wait for no more than these.
    for (std::size_t served = 0; served < kAheadTurnsAtOnce && !m_aheadTurns.empty(); ++served) {
        const Turn turn = m_aheadTurns.front();
        m_aheadTurns.pop_front();
        serveTurn(turn);
    }
}

void LobbyHttpServer::serveTurn(const Turn& turn)
{
    Connection* const connection = m_connections.find(turn.fd, turn.serial);
    if (connection == nullptr) {
        return;
    }
    connection->hasTurn = false;
    serve(*connection);
    if (!connection->open
        || (connection->phase != Phase::Waiting && connection->phase != Phase::Head)) {
        return;
    }
    if (connection->framer.needsMore()) {
        watch(*connection, EPOLLIN | EPOLLRDHUP);
    } else {
        // What it sent ahead waits for its next turn; the socket stays unread meanwhile.
        giveTurn(*connection, TurnKind::Ahead);
        watch(*connection, EPOLLRDHUP);
    }
}

void LobbyHttpServer::serve(Connection& connection)
{
    if (connection.framer.needsMore()) {
        char chunk[kReadChunk];
        const ssize_t got = ::recv(connection.fd, chunk, sizeof(chunk), 0);
        if (got <= 0) {
            if (got == 0 || !wouldBlock()) {
                m_connections.close(connection);
            }
            return;
        }
        if (connection.phase == Phase::Waiting) {
            enter(connection, Phase::Head);
        }
        connection.framer.append(std::string_view(chunk, static_cast<std::size_t>(got)));
    }
    answerOne(connection);
    if (connection.open) {
        m_connections.countHeldBytes(connection);
    }
}

void LobbyHttpServer::answerOne(Connection& connection)
{
    std::string head;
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
    // Asked before the reply goes: a caller that waits for it may send its next request at once.
    const bool ahead = sentAhead(connection);
    const ScriptReply reply = m_scripts.answer(request.target, connection.address, now());
    send(connection, replyBytes(reply, request.keepAlive), request.keepAlive);
    if (!connection.open || !request.keepAlive) {
        return;
    }
    connection.answeredAhead = ahead ? connection.answeredAhead + 1 : 0;
    if (connection.phase == Phase::Head) {
        readyForNext(connection);
    }
}

bool LobbyHttpServer::sentAhead(const Connection& connection) const
{
    if (connection.framer.buffered() > 0) {
        return true;
    }
    int waiting = 0;
    return ::ioctl(connection.fd, FIONREAD, &waiting) == 0 && waiting > 0;
}

void LobbyHttpServer::readyForNext(Connection& connection)
{
    if (connection.answeredAhead >= m_limits.maxRequestsAhead) {
        // Its replies pile up unread: what it sent ahead is dropped, and it is read no more.
        connection.framer.discard();
        m_connections.countHeldBytes(connection);
        enter(connection, Phase::Stalled);
        watch(connection, EPOLLRDHUP);
        return;
    }
    // The next head, if any of it came, counts from now.
    enter(connection, connection.framer.buffered() > 0 ? Phase::Head : Phase::Waiting);
}

void LobbyHttpServer::send(Connection& connection, std::string bytes, bool keepAlive)
{
    const ssize_t sent = ::send(connection.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && !wouldBlock()) {
        m_connections.close(connection);
        return;
    }
    bytes.erase(0, static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
    connection.closeAfterReply = !keepAlive;
    if (!bytes.empty()) {
        enter(connection, Phase::Replying);
        // Only whether the caller takes more: a caller that half-closed would wake us for ever.
        watch(connection, EPOLLOUT);
        m_connections.keepUnsent(connection, std::move(bytes));
        return;
    }
    if (!keepAlive) {
        closeAfterLastReply(connection);
    }
}

void LobbyHttpServer::sendRest(Connection& connection)
{
    const ssize_t sent =
        ::send(connection.fd, connection.unsent.data(), connection.unsent.size(), MSG_NOSIGNAL);
    if (sent < 0) {
        if (!wouldBlock()) {
            m_connections.close(connection);
        }
        return;
    }
    m_connections.dropSent(connection, static_cast<std::size_t>(sent));
    if (!connection.unsent.empty()) {
        return;
    }
    if (connection.closeAfterReply) {
        closeAfterLastReply(connection);
        return;
    }
    readyForNext(connection);
    if (connection.phase != Phase::Stalled) {
        // Requests sent ahead of their turn are answered at the connection's next turn.
        watch(connection, EPOLLIN | EPOLLRDHUP);
        giveTurn(connection, TurnKind::Ahead);
    }
}

void LobbyHttpServer::closeAfterLastReply(Connection& connection)
{
    // What the caller still sends is read and dropped, even when it had sent ahead.
    watch(connection, EPOLLIN | EPOLLRDHUP);
    ::shutdown(connection.fd, SHUT_WR);
    enter(connection, Phase::Closing);
}

void LobbyHttpServer::dropTheRest(Connection& connection)
{
    char chunk[kReadChunk];
    const ssize_t got = ::recv(connection.fd, chunk, sizeof(chunk), 0);
    if (got < 0 && wouldBlock()) {
        return;
    }
    connection.droppedBytes += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    if (got <= 0 || connection.droppedBytes > kMaxDroppedBytes) {
        m_connections.close(connection);
    }
}

void LobbyHttpServer::enter(Connection& connection, Phase phase)
{
    m_connections.enter(connection, phase, now());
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

void LobbyHttpServer::sweep()
{
    const std::chrono::milliseconds at = now();
    m_connections.closeExpired(at);
    m_connections.releaseClosed();
    m_scripts.sweep(at);
    m_closedSinceTrim += m_connections.takeClosedCount();
    if (m_closedSinceTrim >= kClosesPerTrim && at - m_lastTrim >= kTrimInterval) {
        // The memory of many closed connections lies scattered in the heap: give it back.
        ::malloc_trim(0);
        m_closedSinceTrim = 0;
        m_lastTrim = at;
    }
}

} // namespace corvandel::lobbyserver
