// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PlainSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvandel::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The blank line between an HTTP head and its body; readReply() counts the body from just after
// it.
constexpr std::string_view kEndOfHead = "\r\n\r\n";

// An address and port as the socket calls take them; family AF_UNSPEC when `text` is none.
struct SocketAddress
{
    sockaddr_storage storage {};
    socklen_t size = 0;
};

// Tries the text as IPv4, then as IPv6. No names are looked up, so "localhost" leaves size 0,
// which the constructor takes as a failure.
SocketAddress socketAddress(const std::string& text, std::uint16_t port)
{
    SocketAddress address;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address.storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address.storage);
    if (::inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        address.size = sizeof(sockaddr_in);
    } else if (::inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        address.size = sizeof(sockaddr_in6);
    }
    return address;
}

// Waits for `events` on `fd` until `until`; false when the time ran out.
bool waitFor(int fd, short events, Clock::time_point until)
{
    while (true) {
        // The rest is worked out anew each round, so interrupted polls do not stretch the
        // deadline. Parts of a millisecond are cut off, so a timeout of 0 still gets one look at
        // the socket.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() < 0) {
            return false;
        }
        pollfd watched {fd, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            // An error or hang-up also counts as ready; the caller learns which from its next call
            // on the socket.
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        // tolower() is undefined for negative values, which a plain char above 127 can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

} // namespace

// Sets m_fd only once the connection stands; each earlier return leaves it at -1, so open() tells
// of the failure.
PlainSocket::PlainSocket(
    const std::string& localAddress, const std::string& serverAddress, std::uint16_t serverPort)
    : m_host(serverAddress + ":" + std::to_string(serverPort))
{
    // Port 0 lets the kernel choose a free local port.
    const SocketAddress local = socketAddress(localAddress, 0);
    const SocketAddress server = socketAddress(serverAddress, serverPort);
    if (local.size == 0 || server.size == 0
        || local.storage.ss_family != server.storage.ss_family) {
        return;
    }
    const int fd =
        ::socket(server.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return;
    }
    // Small writes go out at once instead of being gathered, so the peer can see slow, piecemeal
    // sending as the test makes it.
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local.storage), local.size) != 0) {
        ::close(fd);
        return;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&server.storage), server.size) != 0) {
        int error = 0;
        socklen_t size = sizeof(error);
        // A non-blocking connect usually reports EINPROGRESS. The socket turns writable on success
        // and on failure alike, so SO_ERROR has to tell the two apart.
        if (errno != EINPROGRESS || !waitFor(fd, POLLOUT, Clock::now() + std::chrono::seconds(5))
            || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            ::close(fd);
            return;
        }
    }
    m_fd = fd;
}

PlainSocket::~PlainSocket()
{
    close();
}

void PlainSocket::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        // Makes a second close() harmless and keeps the destructor from closing a descriptor
        // number that was since given to something else.
        m_fd = -1;
    }
}

bool PlainSocket::sendAll(std::string_view bytes, std::chrono::milliseconds timeout)
{
    // One deadline covers the whole of `bytes`, however many partial sends it takes.
    const Clock::time_point until = Clock::now() + timeout;
    while (!bytes.empty()) {
        if (m_fd < 0) {
            return false;
        }
        const std::size_t sent = sendSome(bytes);
        bytes.remove_prefix(sent);
        // sendSome() gives 0 both for a full buffer and for a broken connection. It closes the
        // socket in the second case, so m_fd is looked at again before waiting.
        if (sent == 0 && (m_fd < 0 || !waitFor(m_fd, POLLOUT, until))) {
            return false;
        }
    }
    return true;
}

bool PlainSocket::stillOpen()
{
    // No events are asked for, as poll() reports errors and hang-ups regardless. A peer that has
    // only finished sending does not count as gone here; closedByPeer() notices that by reading.
    pollfd watched {m_fd, 0, 0};
    if (m_fd >= 0 && ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLERR | POLLHUP)) != 0) {
        close();
    }
    return open();
}

std::size_t PlainSocket::unreadBytes() const
{
    return queueBytes(FIONREAD);
}

std::size_t PlainSocket::unacknowledgedBytes() const
{
    return queueBytes(TIOCOUTQ);
}

std::size_t PlainSocket::queueBytes(unsigned long request) const
{
    int bytes = 0;
    if (m_fd < 0 || ::ioctl(m_fd, request, &bytes) != 0) {
        return 0;
    }
    return static_cast<std::size_t>(bytes);
}

std::size_t PlainSocket::sendSome(std::string_view bytes)
{
    if (m_fd < 0 || bytes.empty()) {
        return 0;
    }
    // MSG_NOSIGNAL turns a write to a broken connection into an error instead of a SIGPIPE that
    // would end the test process.
    const ssize_t sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            close();
        }
        return 0;
    }
    return static_cast<std::size_t>(sent);
}

// Looks for a whole reply in m_received before it reads more, so a reply that arrived together
// with an earlier one is returned without waiting. After a timeout the partial bytes stay for the
// next call.
std::optional<PlainReply> PlainSocket::readReply(std::chrono::milliseconds timeout)
{
    const Clock::time_point until = Clock::now() + timeout;
    while (m_fd >= 0) {
        const std::size_t headEnd = m_received.find(kEndOfHead);
        if (headEnd != std::string::npos) {
            // Header names may come in any case. Only this copy is lowered; the body is taken from
            // the bytes as received.
            const std::string head = lowerCase(std::string_view(m_received).substr(0, headEnd));
            // The leading line break ties the match to the start of a line, so a header whose name
            // merely ends in "content-length" is not taken.
            const std::size_t lengthAt = head.find("\r\ncontent-length:");
            std::size_t length = 0;
            if (lengthAt == std::string::npos) {
                return std::nullopt;
            }
            // 17 is the length of the text searched for, line break and colon included.
            std::size_t from = lengthAt + 17;
            while (from < head.size() && head[from] == ' ') {
                ++from;
            }
            std::from_chars(head.data() + from, head.data() + head.size(), length);
            const std::size_t bodyStart = headEnd + kEndOfHead.size();
            // With the blank line at 60, the body starts at 64; a length of 10 makes the reply
            // whole at 74 bytes.
            if (m_received.size() - bodyStart >= length) {
                PlainReply reply;
                if (head.starts_with("http/1.1 ") && head.size() >= 12) {
                    // "http/1.1 " takes 9 characters, so the three digits of the status stand at 9
                    // to 11.
                    std::from_chars(head.data() + 9, head.data() + 12, reply.status);
                }
                reply.body = m_received.substr(bodyStart, length);
                reply.closing = head.find("\r\nconnection: close") != std::string::npos;
                // Removes just this reply; bytes of a following one stay at the front of the
                // buffer.
                m_received.erase(0, bodyStart + length);
                return reply;
            }
        }
        if (!waitFor(m_fd, POLLIN, until)) {
            return std::nullopt;
        }
        char buffer[16384];
        const ssize_t got = ::recv(m_fd, buffer, sizeof(buffer), MSG_DONTWAIT);
        // 0 means the peer finished sending. EAGAIN and EINTR only mean nothing was read this
        // time, so the loop waits again.
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
            close();
        } else if (got > 0) {
            m_received.append(buffer, static_cast<std::size_t>(got));
        }
    }
    return std::nullopt;
}

// The timeout applies to the sending and to the reply separately, so the call can take up to twice
// as long.
std::optional<PlainReply> PlainSocket::get(
    const std::string& target, std::chrono::milliseconds timeout)
{
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: " + m_host + "\r\n\r\n";
    if (!sendAll(request, timeout)) {
        return std::nullopt;
    }
    return readReply(timeout);
}

// Reads and drops data until recv() reports the end or an error, since the end of the stream comes
// only after the bytes before it. A socket that is already closed gives true at once.
bool PlainSocket::closedByPeer(std::chrono::milliseconds timeout)
{
    const Clock::time_point until = Clock::now() + timeout;
    while (m_fd >= 0) {
        if (!waitFor(m_fd, POLLIN, until)) {
            return false;
        }
        char buffer[16384];
        const ssize_t got = ::recv(m_fd, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
            close();
        }
    }
    return true;
}

} // namespace corvandel::testing
