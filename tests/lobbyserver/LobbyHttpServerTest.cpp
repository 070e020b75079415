// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyHttpServer.h"

#include "support/BoundHttpClient.h"
#include "support/Deadline.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace corvandel::lobbyserver {
namespace {

using namespace std::chrono_literals;

constexpr const char* kList = "/ZEZadoziva/Cribbage-Live-07.php?PlyrName=Ann&cmpname=DESK"
                              "&gamelength=61&winlose=0%20%2F%200&xgroup=";

class LobbyHttpServerTest : public ::testing::Test
{
protected:
    explicit LobbyHttpServerTest(HttpLimits limits = {})
        : server(scripts, limits)
    {
        const auto listening = server.listen("127.0.0.1", 0);
        EXPECT_TRUE(listening.ok());
        server.setOnRequest([this](const std::string& target, const std::string& address) {
            requests.emplace_back(target, address);
        });
    }

    // Sends `bytes` on a fresh connection and gathers what comes back until the server closes
    // the connection or the deadline passes.
    struct Exchange
    {
        std::string received;
        bool closed = false;
    };
    Exchange exchange(const std::string& bytes)
    {
        QTcpSocket socket;
        Exchange result;
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] {
            result.received += socket.readAll().toStdString();
        });
        QObject::connect(
            &socket, &QTcpSocket::disconnected, &socket, [&] { result.closed = true; });
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(
            testing::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
        EXPECT_TRUE(testing::waitUntil([&] { return result.closed; }, 5s));
        return result;
    }

    LobbyRegistry registry;
    LobbyScripts scripts {registry, ""};
    LobbyHttpServer server;
    std::vector<std::pair<std::string, std::string>> requests;
};

TEST_F(LobbyHttpServerTest, AKeptAliveConnectionCarriesOneRequestAfterAnother)
{
    testing::BoundHttpClient client("127.0.0.5", "127.0.0.1", server.port());
    const auto first = testing::getAndWait(client, kList);
    const auto second = testing::getAndWait(client, kList);

    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(second.status, 200);
    EXPECT_NE(second.body.find("#InsideIP 127.0.0.5 #IPMYIP"), std::string::npos);
    EXPECT_EQ(server.connectionCount(), 1U);
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0], std::make_pair(std::string(kList), std::string("127.0.0.5")));
}

TEST_F(LobbyHttpServerTest, PipelinedRequestsAreAnsweredInOrder)
{
    const std::string one = std::string("GET ") + kList + " HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string last = "GET /nothing HTTP/1.1\r\nConnection: close\r\n\r\n";
    const Exchange result = exchange(one + one + last);
    const std::size_t firstOk = result.received.find("HTTP/1.1 200 OK");
    const std::size_t secondOk = result.received.find("HTTP/1.1 200 OK", firstOk + 1);
    const std::size_t notFound = result.received.find("HTTP/1.1 404 Not Found");
    EXPECT_LT(firstOk, secondOk);
    EXPECT_LT(secondOk, notFound);
    EXPECT_NE(notFound, std::string::npos);
    EXPECT_EQ(requests.size(), 3U);
}

struct BadRequestRow
{
    const char* name;
    const char* bytes;
    const char* statusLine;
};

constexpr BadRequestRow kBadRequests[] = {
    {"PostIsRefused", "POST / HTTP/1.1\r\n\r\n", "HTTP/1.1 405"},
    {"ABodyIsRefused", "GET / HTTP/1.1\r\nContent-Length: 4\r\n\r\nabcd", "HTTP/1.1 400"},
    {"ChunkedIsRefused", "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 400"},
    {"NoVersion", "GET /\r\n\r\n", "HTTP/1.1 400"},
    {"OtherVersion", "GET / HTTP/2.0\r\n\r\n", "HTTP/1.1 400"},
    {"HeaderWithoutColon", "GET / HTTP/1.1\r\nBroken\r\n\r\n", "HTTP/1.1 400"},
    {"OldVersionClosesAfterTheAnswer", "GET / HTTP/1.0\r\n\r\n", "HTTP/1.1 404"},
};

class LobbyHttpBadRequestTest : public LobbyHttpServerTest,
                                public ::testing::WithParamInterface<BadRequestRow>
{ };

TEST_P(LobbyHttpBadRequestTest, AnswersAndClosesTheConnection)
{
    const Exchange result = exchange(GetParam().bytes);
    EXPECT_TRUE(result.received.starts_with(GetParam().statusLine)) << result.received;
    EXPECT_TRUE(result.closed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyHttpBadRequestTest, ::testing::ValuesIn(kBadRequests), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(LobbyHttpServerTest, AnOversizedHeadIsRefused)
{
    const std::string head = "GET / HTTP/1.1\r\nX-Filler: " + std::string(9000, 'a') + "\r\n\r\n";
    const Exchange result = exchange(head);
    EXPECT_TRUE(result.received.starts_with("HTTP/1.1 431")) << result.received.substr(0, 40);
    EXPECT_TRUE(requests.empty());
}

class LobbyHttpIdleTest : public LobbyHttpServerTest
{
protected:
    LobbyHttpIdleTest()
        : LobbyHttpServerTest(HttpLimits {16, 8192, 1 << 20, 300ms})
    { }
};

TEST_F(LobbyHttpIdleTest, ASilentConnectionIsClosed)
{
    QTcpSocket socket;
    bool closed = false;
    QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [&] { closed = true; });
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(
        testing::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.write("GET / HTTP/1.1\r\n");
    EXPECT_TRUE(testing::waitUntil([&] { return closed; }, 5s));
    EXPECT_TRUE(testing::waitUntil([&] { return server.connectionCount() == 0; }, 5s));
}

TEST_F(LobbyHttpIdleTest, ConnectionsBeyondTheLimitAreDropped)
{
    std::vector<std::unique_ptr<testing::BoundHttpClient>> clients;
    int answered = 0;
    int failed = 0;
    for (int i = 0; i < 20; ++i) {
        clients.push_back(std::make_unique<testing::BoundHttpClient>(
            "127.0.2." + std::to_string(i + 1), "127.0.0.1", server.port()));
        clients.back()->get(kList,
            [&](int status, const std::string&) { (status == 200 ? answered : failed) += 1; });
    }
    ASSERT_TRUE(testing::waitUntil([&] { return answered + failed == 20; }));
    EXPECT_LE(server.connectionCount(), 16U);
    EXPECT_GE(answered, 16);
    EXPECT_LE(registry.size(), 16U);
}

} // namespace
} // namespace corvandel::lobbyserver
