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

common::Result<ListeningSocket> listenAt(
    const sockaddr_storage& address, socklen_t size, bool dualStack)
{
    const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return common::failure(std::strerror(errno));
    }
    const int yes = 1;
    const int no = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    if (address.ss_family == AF_INET6) {
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, dualStack ? &no : &yes, sizeof(int));
    }
    sockaddr_storage bound {};
    socklen_t boundSize = sizeof(bound);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0
        || ::listen(fd, kBacklog) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundSize) != 0) {
        const std::string error = std::strerror(errno);
        ::close(fd);
        return common::failure(error);
    }
    const std::uint16_t port = bound.ss_family == AF_INET6
        ? ntohs(reinterpret_cast<const sockaddr_in6&>(bound).sin6_port)
        : ntohs(reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    return ListeningSocket {fd, port};
}

} // namespace

common::Result<ListeningSocket> listenOn(const std::string& address, std::uint16_t port)
{
    sockaddr_storage storage {};
    auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
    if (address.empty()) {
        v6.sin6_family = AF_INET6;
        v6.sin6_addr = in6addr_any;
        v6.sin6_port = htons(port);
        auto both = listenAt(storage, sizeof(sockaddr_in6), true);
        if (both) {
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
    return common::failure("no IP address to listen on: " + address);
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
