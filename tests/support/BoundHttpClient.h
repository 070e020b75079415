// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A web client whose connection leaves from a chosen local address (any of 127.0.0.0/8 on
// loopback), so that one test process can stand for many players, each seen by the lobby at an
// address of its own. One request at a time on one kept-alive connection; it runs on the Qt
// event loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QTcpSocket;

namespace corvandel::testing {

class BoundHttpClient
{
public:
    // status 0 when the request failed (no connection, cut short, unreadable answer).
    using Answer = std::function<void(int status, const std::string& body)>;

    BoundHttpClient(std::string localAddress, std::string serverAddress, std::uint16_t serverPort);
    BoundHttpClient(const BoundHttpClient&) = delete;
    BoundHttpClient& operator=(const BoundHttpClient&) = delete;
    ~BoundHttpClient();

    [[nodiscard]] bool busy() const { return static_cast<bool>(m_answer); }
    [[nodiscard]] const std::string& localAddress() const { return m_localAddress; }

    // Sends a GET of `target` (path and query); `answer` runs once, from the event loop.
    // Refused (false) while a request is under way.
    bool get(const std::string& target, Answer answer);
    // Gives up the request under way without calling its answer.
    void cancel();

private:
    void connectSocket();
    void sendRequest();
    void readAnswer();
    void finish(int status, const std::string& body);
    void dropConnection();

    std::string m_localAddress;
    std::string m_serverAddress;
    std::uint16_t m_serverPort;
    std::unique_ptr<QTcpSocket> m_socket;
    std::string m_target;
    std::string m_received;
    Answer m_answer;
};

// A GET that waits for its answer in a nested event loop, as the game's page fetch does.
// status 0 after `timeoutMs` without an answer.
struct BoundHttpAnswer
{
    int status = 0;
    std::string body;
};
[[nodiscard]] BoundHttpAnswer getAndWait(
    BoundHttpClient& client, const std::string& target, int timeoutMs = 10000);

} // namespace corvandel::testing
