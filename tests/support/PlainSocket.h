// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bare TCP connection from a chosen loopback address (any of 127.0.0.0/8, or ::1), outside any
// event loop: a benchmark or a hostile-client test can hold thousands of them without making its
// own Qt event loop slower, and can send exactly the bytes it wants, as slowly as it wants.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvandel::testing {

struct PlainReply
{
    int status = 0;
    std::string body;
    // The reply said "Connection: close".
    bool closing = false;
};

class PlainSocket
{
public:
    // Connects from `localAddress` to `serverAddress`:`serverPort`; not open() when it failed.
    PlainSocket(const std::string& localAddress,
        const std::string& serverAddress,
        std::uint16_t serverPort);
    PlainSocket(const PlainSocket&) = delete;
    PlainSocket& operator=(const PlainSocket&) = delete;
    ~PlainSocket();

    [[nodiscard]] bool open() const { return m_fd >= 0; }
    // Closes this end when the peer has reset the connection, without reading what came; then
    // whether it is still open.
    bool stillOpen();
    // The bytes that arrived and wait in the socket's receive queue, unread.
    [[nodiscard]] std::size_t unreadBytes() const;
    // The bytes sent that the peer has not acknowledged yet.
    [[nodiscard]] std::size_t unacknowledgedBytes() const;

    // Sends all of `bytes`, waiting while the peer's window is full, up to `timeout`.
    bool sendAll(
        std::string_view bytes, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Sends what the socket takes at once; the count sent, 0 when it took nothing or is broken.
    std::size_t sendSome(std::string_view bytes);
    // Reads one whole HTTP reply; nullopt when none came complete within `timeout`.
    [[nodiscard]] std::optional<PlainReply> readReply(std::chrono::milliseconds timeout);
    // A GET of `target` and its reply.
    [[nodiscard]] std::optional<PlainReply> get(
        const std::string& target, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Whether the peer closed the connection within `timeout`; what arrives before is dropped.
    [[nodiscard]] bool closedByPeer(std::chrono::milliseconds timeout);
    void close();

private:
    // What the `request` of ioctl() tells of the socket's queues.
    [[nodiscard]] std::size_t queueBytes(unsigned long request) const;

    int m_fd = -1;
    std::string m_host;
    std::string m_received;
};

} // namespace corvandel::testing
