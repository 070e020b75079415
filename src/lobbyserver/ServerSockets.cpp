// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/ServerSockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

namespace corvandel::lobbyserver {
namespace {

// Room for connections that wait to be accepted; the kernel caps it at its own limit.
constexpr int kBacklog = 4096;
// The kernel's buffers of each connection, taken over from the listening socket. A request or a
// reply fits whole; a caller that sends ahead, or leaves its replies unread, finds them full soon
// and holds little of the kernel's memory.
constexpr int kSocketBufferBytes = 8192;
// Ports picked for the first address and taken on another before one is free on all of them.
constexpr int kPortAttempts = 64;

struct Attempt
{
    ListeningSocket socket;
    std::string failure;
    // The port is in use on this address.
    bool portTaken = false;
};

Attempt failed(int error)
{
    return Attempt {{}, std::strerror(error), error == EADDRINUSE};
}

Attempt listenAt(const sockaddr_storage& address, socklen_t size, bool dualStack)
{
    const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return failed(errno);
    }
    const int yes = 1;
    const int no = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSocketBufferBytes, sizeof(kSocketBufferBytes));
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &kSocketBufferBytes, sizeof(kSocketBufferBytes));
    if (address.ss_family == AF_INET6) {
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, dualStack ? &no : &yes, sizeof(int));
    }
    sockaddr_storage bound {};
    socklen_t boundSize = sizeof(bound);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0
        || ::listen(fd, kBacklog) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundSize) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    const std::uint16_t port = bound.ss_family == AF_INET6
        ? ntohs(reinterpret_cast<const sockaddr_in6&>(bound).sin6_port)
        : ntohs(reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    return Attempt {ListeningSocket {fd, port}, std::string(), false};
}

Attempt listenOn(const std::string& address, std::uint16_t port)
{
    sockaddr_storage storage {};
    auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
    if (address.empty()) {
        v6.sin6_family = AF_INET6;
        v6.sin6_addr = in6addr_any;
        v6.sin6_port = htons(port);
        Attempt both = listenAt(storage, sizeof(sockaddr_in6), true);
        if (both.socket.fd >= 0) {
            return both;
        }
        // A machine without IPv6 still takes IPv4 callers.
        storage = {};
        v4.sin_family = AF_INET;
        v4.sin_addr.s_addr = htonl(INADDR_ANY);
        v4.sin_port = htons(port);
        return listenAt(storage, sizeof(sockaddr_in), false);
    }
    if (::inet_pton(AF_INET, address.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        return listenAt(storage, sizeof(sockaddr_in), false);
    }
    if (::inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        return listenAt(storage, sizeof(sockaddr_in6), false);
    }
    return Attempt {{}, "no IP address to listen on: " + address, false};
}

void closeAll(const std::vector<ListeningSocket>& sockets)
{
    for (const ListeningSocket& socket : sockets) {
        ::close(socket.fd);
    }
}

} // namespace

common::Result<std::vector<ListeningSocket>> listenOnAll(
    const std::vector<std::string>& addresses, std::uint16_t port)
{
    for (int attempt = 1;; ++attempt) {
        std::vector<ListeningSocket> sockets;
        std::uint16_t shared = port;
        for (const std::string& address : addresses) {
            const Attempt listening = listenOn(address, shared);
            if (listening.socket.fd < 0) {
                closeAll(sockets);
                // A port the kernel picked for the first address may be taken on another.
                if (port == 0 && !sockets.empty() && listening.portTaken
                    && attempt < kPortAttempts) {
                    break;
                }
                return common::failure(
                    "cannot listen on port " + std::to_string(shared) + ": " + listening.failure);
            }
            sockets.push_back(listening.socket);
            shared = listening.socket.port;
        }
        if (sockets.size() == addresses.size()) {
            return sockets;
        }
    }
}

std::string callerAddress(const sockaddr_storage& peer)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        ::inet_ntop(
            AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof(text));
        return text;
    }
    const in6_addr& v6 = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        ::inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof(text));
    } else {
        ::inet_ntop(AF_INET6, &v6, text, sizeof(text));
    }
    return text;
}

std::size_t raiseOpenFileLimit()
{
    rlimit files {};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) {
        return 1024;
    }
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        ::getrlimit(RLIMIT_NOFILE, &files);
    }
    return files.rlim_cur == RLIM_INFINITY ? std::size_t {1} << 20
                                           : static_cast<std::size_t>(files.rlim_cur);
}

} // namespace corvandel::lobbyserver
