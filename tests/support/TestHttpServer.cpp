// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvandel::testing {
namespace {

// Runs a background thread that answers HTTP requests on a loopback port with replies the test has
// set. The constructor opens the listener and starts serve(), whose poll loop accepts clients and
// passes each ready socket to readRequest(), which hands a finished head to startReply(). That
// picks the framing and fills `pending`, and sendMore() drains it, refilling it for endless
// deliveries. Connections belong to the server thread until the destructor has joined it; the
// replies, redirects and records are shared with the test's thread under m_mutex.
constexpr std::size_t kStreamChunk = 64 * 1024;

std::string reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

std::string chunk(const std::string& data)
{
    // The size goes out in hexadecimal without a prefix: "hello" becomes "5\r\nhello\r\n", and a
    // block of kStreamChunk bytes starts with "10000\r\n".
    char length[32];
    std::snprintf(length, sizeof length, "%zx\r\n", data.size());
    return length + data + "\r\n";
}

// The accept, recv and send loops run until the kernel reports EAGAIN, so a blocking descriptor
// would stall the one thread that serves every connection. The flags already set are kept.
void makeNonBlocking(int descriptor)
{
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
}

} // namespace

struct TestHttpServer::Connection
{
    // Closed at the moment `done` is set, so the number must not be used after that: the system
    // may give it to another descriptor.
    int socket = -1;
    std::string caller; // the client's address
    // An index stays right when m_streams grows, where a pointer would dangle.
    std::size_t stream = 0; // index into m_streams once the request is read
    bool answered = false;
    bool done = false; // closed, by either side
    std::string received;
    std::string pending; // bytes waiting to go out
    Delivery delivery = Delivery::Complete;
    // With this false, a connection whose `pending` runs empty stays open for sendMore() to
    // refill.
    bool closeWhenSent = false;
    std::chrono::milliseconds dripInterval {0};
    std::chrono::steady_clock::time_point nextDrip;
};

TestHttpServer::TestHttpServer()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    // The port stays 0, so the system picks a free one and test runs side by side don't collide;
    // getsockname() below reads back which it was.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "the test web server cannot listen: " << std::strerror(errno);
        return;
    }
    m_port = ntohs(address.sin_port);
    makeNonBlocking(m_listener);
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        ADD_FAILURE() << "the test web server cannot make its pipe";
        return;
    }
    m_wakeRead = wake[0];
    m_wakeWrite = wake[1];
    // Started last, since serve() reads the descriptors set above without a lock. After a failed
    // setup there is no thread, which the destructor tells by joinable().
    m_thread = std::thread([this] { serve(); });
}

TestHttpServer::~TestHttpServer()
{
    // The byte wakes poll() at once instead of at the end of its wait. The join must come before
    // the closing below, as the thread uses the connections and descriptors without a lock.
    if (m_thread.joinable()) {
        const char stop = 's';
        (void)::write(m_wakeWrite, &stop, 1);
        m_thread.join();
    }
    for (const auto& connection : m_connections) {
        if (!connection->done) {
            ::close(connection->socket);
        }
    }
    for (const int descriptor : {m_listener, m_wakeRead, m_wakeWrite}) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
}

void TestHttpServer::setReply(const std::string& path, Reply reply)
{
    const std::lock_guard lock(m_mutex);
    m_replies[path] = std::move(reply);
}

void TestHttpServer::setRedirect(const std::string& path, const std::string& location)
{
    // Both maps change under one lock, so a request never finds the 302 without its Location.
    const std::lock_guard lock(m_mutex);
    m_redirects[path] = location;
    m_replies[path] = {302, ""};
}

std::string TestHttpServer::url(const std::string& pathAndQuery) const
{
    return "http://127.0.0.1:" + std::to_string(port()) + pathAndQuery;
}

std::vector<std::string> TestHttpServer::requests() const
{
    // Returns a copy, because the server thread may append to the vector as soon as the lock is
    // released.
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> TestHttpServer::callers() const
{
    const std::lock_guard lock(m_mutex);
    return m_callers;
}

std::vector<TestHttpServer::Stream> TestHttpServer::streams() const
{
    const std::lock_guard lock(m_mutex);
    return m_streams;
}

void TestHttpServer::serve()
{
    for (;;) {
        // The pipe and the listener hold the first two places, so the connection at watched[i] is
        // polled[i - 2]. Both lists are rebuilt each round, which drops the connections that are
        // done.
        std::vector<pollfd> watched {{m_wakeRead, POLLIN, 0}, {m_listener, POLLIN, 0}};
        // These pointers survive the accepts below: m_connections may move its unique_ptrs as it
        // grows, but not the Connections they own.
        std::vector<Connection*> polled;
        auto wait = std::chrono::milliseconds(1000);
        const auto now = std::chrono::steady_clock::now();
        for (const auto& connection : m_connections) {
            if (connection->done) {
                continue;
            }
            short events = POLLIN;
            // POLLOUT is asked for only with bytes waiting; an idle socket is nearly always
            // writable and would make poll() return at once, round after round.
            if (!connection->pending.empty()) {
                events |= POLLOUT;
            } else if ((connection->delivery == Delivery::Drip
                           || connection->delivery == Delivery::HeadDrip)
                && connection->answered) {
                // The earliest drip sets the wait: one due in 40 ms cuts 1000 to 40, and an
                // overdue one gives 0. Without the floor a negative number would make poll() wait
                // with no time limit.
                wait = std::min(wait,
                    std::max(std::chrono::milliseconds(0),
                        std::chrono::duration_cast<std::chrono::milliseconds>(
                            connection->nextDrip - now)));
            }
            watched.push_back({connection->socket, events, 0});
            polled.push_back(connection.get());
        }
        if (::poll(watched.data(), watched.size(), static_cast<int>(wait.count())) < 0
            && errno != EINTR) {
            return;
        }
        if (watched[0].revents != 0) {
            return;
        }
        if ((watched[1].revents & POLLIN) != 0) {
            // Takes every client in the queue. They are not in `watched` yet, so their first read
            // comes in the next round.
            for (;;) {
                sockaddr_in peer {};
                socklen_t peerLength = sizeof peer;
                const int accepted = ::accept4(
                    m_listener, reinterpret_cast<sockaddr*>(&peer), &peerLength, SOCK_CLOEXEC);
                if (accepted < 0) {
                    break;
                }
                // On Linux an accepted socket does not inherit O_NONBLOCK from the listener.
                makeNonBlocking(accepted);
                auto connection = std::make_unique<Connection>();
                connection->socket = accepted;
                char caller[INET_ADDRSTRLEN] = {};
                ::inet_ntop(AF_INET, &peer.sin_addr, caller, sizeof caller);
                connection->caller = caller;
                m_connections.push_back(std::move(connection));
            }
        }
        for (std::size_t i = 2; i < watched.size(); ++i) {
            Connection& connection = *polled[i - 2];
            // poll() reports POLLHUP and POLLERR unasked; the recv() in readRequest() then finds
            // the end or the error and closes the socket.
            if ((watched[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                readRequest(connection);
            }
            // Called without looking at POLLOUT, because a reply just started or a drip now due
            // had not asked for it. A full socket only makes send() return EAGAIN.
            if (!connection.done) {
                sendMore(connection);
            }
        }
    }
}

void TestHttpServer::readRequest(Connection& connection)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(connection.socket, buffer, sizeof buffer, 0);
        if (got > 0) {
            connection.received.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        // The client closed its end, or the connection broke.
        connection.done = true;
        ::close(connection.socket);
        // Before the request is read there is no stream of its own, and index 0 could be another
        // connection's.
        if (connection.answered) {
            const std::lock_guard lock(m_mutex);
            m_streams[connection.stream].closedByClient = true;
        }
        return;
    }
    const std::size_t headerEnd = connection.received.find("\r\n\r\n");
    // A head may arrive in pieces, so nothing starts before its blank line. After the answer,
    // further bytes are still read, to notice the client closing, but get no second reply.
    if (connection.answered || headerEnd == std::string::npos) {
        return;
    }
    const std::string requestLine = connection.received.substr(0, connection.received.find("\r\n"));
    const std::size_t firstSpace = requestLine.find(' ');
    // In "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
    // 4 on, "/a?b=1".
    const std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    startReply(connection,
        firstSpace == std::string::npos
            ? std::string()
            : requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1),
        connection.received.substr(0, headerEnd));
}

void TestHttpServer::startReply(
    Connection& connection, const std::string& target, const std::string& request)
{
    Reply reply {404, "<html><body>Not here</body></html>"};
    std::string location;
    {
        // The three records grow under one lock, so the same index in each means the same request.
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(target);
        m_callers.push_back(connection.caller);
        m_streams.push_back({target, request, 0, false});
        connection.stream = m_streams.size() - 1;
        // Replies are looked up without the query: "/a?b=1" finds the reply for "/a". With no '?',
        // find() gives npos and the whole target is the path.
        const std::string path = target.substr(0, target.find('?'));
        const auto found = m_replies.find(path);
        if (found != m_replies.end()) {
            // A copy, so the rest can build the reply without the lock while the test sets others.
            reply = found->second;
        }
        const auto redirect = m_redirects.find(path);
        if (redirect != m_redirects.end()) {
            location = redirect->second;
        }
    }
    connection.answered = true;
    connection.delivery = reply.delivery;
    connection.dripInterval = reply.dripInterval;
    // Due at once: the first drip follows the head without waiting an interval.
    connection.nextDrip = std::chrono::steady_clock::now();
    if (reply.delivery == Delivery::Silent) {
        return;
    }
    // No final head is ever built; sendMore() fills the empty `pending` with interim replies.
    if (reply.delivery == Delivery::EndlessInterim) {
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " "
        + (reply.reason.empty() ? reasonPhrase(reply.status) : reply.reason)
        + "\r\nContent-Type: " + reply.contentType + "\r\n";
    if (!location.empty()) {
        head += "Location: " + location + "\r\n";
    }
    head += reply.headLines;
    // The head is left open inside a header's value, with no line end or blank line, and
    // sendMore() goes on lengthening that value.
    if (reply.delivery == Delivery::EndlessHead || reply.delivery == Delivery::HeadDrip) {
        connection.pending = head + "X-Endless: ";
        return;
    }
    switch (reply.delivery) {
    case Delivery::Complete:
    case Delivery::CutShort:
    case Delivery::BareLineFeeds:
        // CutShort announces the full size too: a 10-byte body says 10 and sends 5, so the client
        // sees the connection end early.
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        connection.closeWhenSent = true;
        break;
    case Delivery::HugeAnnounced:
        head += "Content-Length: " + std::to_string(reply.announced) + "\r\n";
        break;
    case Delivery::Unframed:
        connection.closeWhenSent = true;
        break;
    case Delivery::Chunked:
    case Delivery::ChunkedCutShort:
        connection.closeWhenSent = true;
        [[fallthrough]];
    // Drip and EndlessChunked come here; the other deliveries without a case have returned above.
    // Their closeWhenSent stays false, so the body goes on.
    default:
        head += "Transfer-Encoding: chunked\r\n";
        break;
    }
    connection.pending = head + "Connection: close\r\n\r\n";
    // Done before the body is added, so a "\r\n" inside the body stays as the test wrote it.
    if (reply.delivery == Delivery::BareLineFeeds) {
        for (auto end = connection.pending.find("\r\n"); end != std::string::npos;
             end = connection.pending.find("\r\n", end)) {
            connection.pending.erase(end, 1);
        }
    }
    if (reply.delivery == Delivery::Complete || reply.delivery == Delivery::Unframed
        || reply.delivery == Delivery::BareLineFeeds) {
        connection.pending += reply.body;
    } else if (reply.delivery == Delivery::CutShort) {
        connection.pending += reply.body.substr(0, reply.body.size() / 2);
    } else if (reply.delivery == Delivery::Chunked) {
        connection.pending += chunk(reply.body) + "0\r\n\r\n";
    } else if (reply.delivery == Delivery::ChunkedCutShort) {
        connection.pending += chunk(reply.body.substr(0, reply.body.size() / 2));
    }
}

void TestHttpServer::sendMore(Connection& connection)
{
    if (!connection.answered || connection.delivery == Delivery::Silent) {
        return;
    }
    for (;;) {
        if (connection.pending.empty()) {
            // Ends only the sending side. The client sees the end of the reply, while the socket
            // can still be read, so that readRequest() learns when the client closes.
            if (connection.closeWhenSent) {
                ::shutdown(connection.socket, SHUT_WR);
                return;
            }
            if (connection.delivery == Delivery::EndlessChunked) {
                connection.pending = chunk(std::string(kStreamChunk, 'x'));
            } else if (connection.delivery == Delivery::HugeAnnounced
                || connection.delivery == Delivery::EndlessHead) {
                connection.pending = std::string(kStreamChunk, 'x');
            } else if (connection.delivery == Delivery::EndlessInterim) {
                // Whole messages only: at 25 bytes each, 2622 of them make 65550 bytes, the first
                // total to reach kStreamChunk.
                while (connection.pending.size() < kStreamChunk) {
                    connection.pending += "HTTP/1.1 100 Continue\r\n\r\n";
                }
            } else if (connection.delivery == Delivery::Drip
                || connection.delivery == Delivery::HeadDrip) {
                const auto now = std::chrono::steady_clock::now();
                // Not due yet; serve() shortens its wait to come back in time.
                if (now < connection.nextDrip) {
                    return;
                }
                // Counted from now and not from the missed time, so a late round sends one drip
                // and no burst to catch up.
                connection.nextDrip = now + connection.dripInterval;
                connection.pending = connection.delivery == Delivery::Drip ? chunk("x") : "h";
            } else {
                return;
            }
        }
        // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE,
        // which by default ends the whole test process.
        const ssize_t sent = ::send(
            connection.socket, connection.pending.data(), connection.pending.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return;
            }
            connection.done = true;
            ::close(connection.socket);
            const std::lock_guard lock(m_mutex);
            m_streams[connection.stream].closedByClient = true;
            return;
        }
        // send() may take only part: the count grows by what the system accepted, chunk framing
        // included, and the rest stays in `pending`.
        const std::lock_guard lock(m_mutex);
        m_streams[connection.stream].bytesSent += sent;
        connection.pending.erase(0, static_cast<std::size_t>(sent));
    }
}

} // namespace corvandel::testing
