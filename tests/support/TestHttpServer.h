// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small web server on 127.0.0.1 for tests of web requests: each path gets the reply the test
// set (any other path gets 404), and every request target is recorded. It runs in a thread of
// its own, outside the client's event loop, so it answers while the code under test waits in
// one, and a streaming reply can outrun the client. It tells how much of each body it sent and
// whether the client closed the connection.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace corvandel::testing {

class TestHttpServer
{
public:
    enum class Delivery
    {
        Complete,
        Silent, // reads the request and never answers
        CutShort, // announces the whole body, sends its first half and closes
        EndlessChunked, // a chunked body of 'x' that never ends, sent as fast as it goes
        HugeAnnounced, // announces `announced` bytes, then sends 'x' as fast as it goes, for ever
        Drip, // a chunked body of one 'x' every dripInterval, never ending
        Chunked, // the whole body as one chunk, then the last chunk, and closes
        Unframed, // the whole body with neither a length nor chunks, and closes
        EndlessHead, // a status line, then one header line that never ends, sent as fast as it goes
        HeadDrip, // a status line, then one header line of one byte every dripInterval, never
                  // ending
        ChunkedCutShort, // a chunked body's first half as one chunk, then closes without the last
        EndlessInterim, // "100 Continue" replies, one after another, as fast as they go, for ever
        BareLineFeeds, // the whole reply with its length, its lines ended by line feeds alone
    };
    struct Reply
    {
        int status = 200;
        std::string body;
        std::string contentType = "text/html; charset=utf-8";
        Delivery delivery = Delivery::Complete;
        std::chrono::milliseconds dripInterval {100};
        // More lines for the head, each ending in "\r\n".
        std::string headLines {};
        std::int64_t announced = std::int64_t {10} * 1024 * 1024 * 1024;
        // The words after the status; the usual ones when empty.
        std::string reason {};
    };
    // One connection as the server saw it.
    struct Stream
    {
        std::string target;
        // The request's head, its blank line aside.
        std::string request;
        std::int64_t bytesSent = 0; // head and body

        bool closedByClient = false;
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void setReply(const std::string& path, Reply reply);
    // `path` answers "302 Found" with the Location `location`.
    void setRedirect(const std::string& path, const std::string& location);
    // "http://127.0.0.1:PORT" + `pathAndQuery`.
    [[nodiscard]] std::string url(const std::string& pathAndQuery) const;
    [[nodiscard]] std::uint16_t port() const { return m_port; }
    // Every request target (path and query) received, oldest first.
    [[nodiscard]] std::vector<std::string> requests() const;
    // The address each request came from, in the same order.
    [[nodiscard]] std::vector<std::string> callers() const;
    // Every connection that sent a request, oldest first.
    [[nodiscard]] std::vector<Stream> streams() const;

private:
    struct Connection;

    void serve();
    void readRequest(Connection& connection);
    void startReply(Connection& connection, const std::string& target, const std::string& request);
    void sendMore(Connection& connection);

    int m_listener = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, Reply> m_replies;
    std::map<std::string, std::string> m_redirects;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_callers;
    std::vector<Stream> m_streams;
    std::vector<std::unique_ptr<Connection>> m_connections; // the server thread's own
    std::thread m_thread;
};

} // namespace corvandel::testing
