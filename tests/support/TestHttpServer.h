// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small web server on 127.0.0.1 for tests of web requests: each path gets the reply the test
// set (any other path gets 404), and every request target is recorded. It runs on the test's Qt
// event loop, so it answers while the code under test waits in one.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace corvandel::testing {

class TestHttpServer
{
public:
    enum class Delivery
    {
        Complete,
        Silent, // reads the request and never answers
        CutShort, // announces the whole body, sends its first half and closes
    };
    struct Reply
    {
        int status = 200;
        std::string body;
        std::string contentType = "text/html; charset=utf-8";
        Delivery delivery = Delivery::Complete;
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
    [[nodiscard]] std::uint16_t port() const;
    // Every request target (path and query) received, oldest first.
    [[nodiscard]] const std::vector<std::string>& requests() const { return m_requests; }
    // The address each request came from, in the same order.
    [[nodiscard]] const std::vector<std::string>& callers() const { return m_callers; }

private:
    void answer(QTcpSocket* socket, const std::string& target);

    std::unique_ptr<QTcpServer> m_server;
    std::map<std::string, Reply> m_replies;
    std::map<std::string, std::string> m_redirects;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_callers;
};

} // namespace corvandel::testing
