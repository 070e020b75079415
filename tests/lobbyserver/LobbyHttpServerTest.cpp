// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyHttpServer.h"

#include "support/BoundHttpClient.h"
#include "support/Deadline.h"
#include "support/PlainSocket.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace corvandel::lobbyserver {
namespace {

using namespace std::chrono_literals;

// Runs a LobbyHttpServer on the loopback address and talks to it over real sockets, checking
// kept-alive and pipelined requests, refusals, fair turns and time limits. The base fixture
// listens on a port the system picks, and its request handler notes each target with the caller's
// address in `requests`, which tests read to see what got past the HTTP layer. Derived fixtures
// differ in the HttpLimits they pass up, shortened so that a deadline passes within a test.
// Clients bind to different 127.0.0.x addresses where a test must tell callers apart.
constexpr const char* kList = "/ZEZadoziva/Cribbage-Live-07.php?PlyrName=Ann&cmpname=DESK"
                              "&gamelength=61&winlose=0%20%2F%200&xgroup=";

class LobbyHttpServerTest : public ::testing::Test
{
protected:
    // The limits have a default because GoogleTest builds a fixture without arguments; a derived
    // fixture with other limits passes them from its own default constructor.
    explicit LobbyHttpServerTest(HttpLimits limits = {})
        : server(scripts, limits)
    {
        // Port 0 asks the system for a free port, so test runs side by side do not collide.
        // Clients read the chosen one from server.port().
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
    // Waits for the server to close, so the bytes must lead to that, through "Connection: close"
    // or a request that ends the connection. If the connection stays open for 5 s the expectation
    // fails, but the result still carries what was received.
    Exchange exchange(const std::string& bytes)
    {
        QTcpSocket socket;
        Exchange result;
        // Both handlers are attached before connecting, so neither an early reply nor an early
        // close is missed. Data may come in several pieces, hence the appending.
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

    // The registry, scripts and server are declared in this order because each is built from the
    // one before it.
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

// All three requests leave in one write, and the last asks for the close that exchange waits for.
// Its path is no script, so its 404 marks the third place in the order.
TEST_F(LobbyHttpServerTest, PipelinedRequestsAreAnsweredInOrder)
{
    const std::string one = std::string("GET ") + kList + " HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string last = "GET /nothing HTTP/1.1\r\nConnection: close\r\n\r\n";
    const Exchange result = exchange(one + one + last);
    const std::size_t firstOk = result.received.find("HTTP/1.1 200 OK");
    // The search starts one past the first hit; otherwise it would find the same reply again.
    const std::size_t secondOk = result.received.find("HTTP/1.1 200 OK", firstOk + 1);
    const std::size_t notFound = result.received.find("HTTP/1.1 404 Not Found");
    EXPECT_LT(firstOk, secondOk);
    EXPECT_LT(secondOk, notFound);
    // npos is the largest size_t, so the comparison above would also hold if the 404 were absent.
    // This check rules that out.
    EXPECT_NE(notFound, std::string::npos);
    EXPECT_EQ(requests.size(), 3U);
}

// Raw bytes to send and the beginning of the reply they must get; the reason phrase after the
// status number is left open.
struct BadRequestRow
{
    const char* name;
    const char* bytes;
    const char* statusLine;
};

// Each row ends with the connection closed. The last one is well formed and gets an ordinary 404
// for its path; it is here because an HTTP/1.0 request without a keep-alive header closes after
// its answer.
constexpr BadRequestRow kBadRequests[] = {
    {"PostIsRefused", "POST / HTTP/1.1\r\n\r\n", "HTTP/1.1 405"},
    {"ABodyIsRefused", "GET / HTTP/1.1\r\nContent-Length: 4\r\n\r\nabcd", "HTTP/1.1 400"},
    {"ChunkedIsRefused", "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 400"},
    {"NoVersion", "GET /\r\n\r\n", "HTTP/1.1 400"},
    {"OtherVersion", "GET / HTTP/2.0\r\n\r\n", "HTTP/1.1 400"},
    {"HeaderWithoutColon", "GET / HTTP/1.1\r\nBroken\r\n\r\n", "HTTP/1.1 400"},
    {"LoneLineFeedInTheTarget", "GET /a\nb HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
    {"LoneCarriageReturnInAHeader", "GET / HTTP/1.1\r\nHost: a\rb\r\n\r\n", "HTTP/1.1 400"},
    {"ControlCharacterInTheTarget", "GET /a\x01 HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
    {"TwoSpacesBeforeTheVersion", "GET /  HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
    {"OldVersionClosesAfterTheAnswer", "GET / HTTP/1.0\r\n\r\n", "HTTP/1.1 404"},
};

// The base already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test.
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

// Builds requests to be sent in one go. None asks for a close, so under HTTP/1.1 the connection
// stays open after the last.
std::string requestsAhead(int count, const std::string& target)
{
    std::string requests;
    for (int i = 0; i < count; ++i) {
        requests += "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n";
    }
    return requests;
}

// Room for 100 requests ahead keeps that limit away from the 30 sent below, so the order of
// answers depends on the turns alone.
class LobbyHttpTurnsTest : public LobbyHttpServerTest
{
protected:
    LobbyHttpTurnsTest()
        : LobbyHttpServerTest(HttpLimits {.maxRequestsAhead = 100})
    { }
};

// The busy caller sends its 30 requests first, so a server that emptied one connection before the
// next would put the other caller at index 30 of the 31.
TEST_F(LobbyHttpTurnsTest, ACallerIsAnsweredBetweenTheRequestsAnotherSentAhead)
{
    testing::PlainSocket busy("127.0.0.6", "127.0.0.1", server.port());
    testing::PlainSocket other("127.0.0.7", "127.0.0.1", server.port());
    ASSERT_TRUE(busy.sendAll(requestsAhead(30, kList)));
    ASSERT_TRUE(other.sendAll(requestsAhead(1, kList)));
    ASSERT_TRUE(testing::waitUntil([&] { return requests.size() == 31; }, 5s));
    const auto otherAt = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
        return request.second == "127.0.0.7";
    });
    // Each connection gets one request a turn: the other's comes with the busy one's first two.
    EXPECT_LE(otherAt - requests.begin(), 2);
}

// Three requests ahead and 300 ms for a reply to be taken: small enough for 20 unread requests to
// run into both.
class LobbyHttpAheadTest : public LobbyHttpServerTest
{
protected:
    LobbyHttpAheadTest()
        : LobbyHttpServerTest(HttpLimits {.maxRequestsAhead = 3, .replyDeadline = 300ms})
    { }
};

// The caller sends 20 requests and reads nothing. Three reach the handler, then the server stops
// taking more, and once the reply deadline has passed it drops the connection.
TEST_F(LobbyHttpAheadTest, ACallerThatSendsAheadAndReadsNothingGetsAFewRepliesThenGoes)
{
    testing::PlainSocket caller("127.0.0.6", "127.0.0.1", server.port());
    ASSERT_TRUE(caller.sendAll(requestsAhead(20, kList)));
    // This wait is meant to run out. Its 500 ms outlast the 300 ms reply deadline, so it also
    // shows that no fourth request slips through as the connection goes.
    EXPECT_FALSE(testing::waitUntil([&] { return requests.size() > 3; }, 500ms));
    EXPECT_EQ(requests.size(), 3U);
    EXPECT_TRUE(testing::waitUntil([&] { return server.connectionCount() == 0; }, 5s));
    EXPECT_TRUE(caller.closedByPeer(5s));
}

// Ten requests pass under a limit of three because each reply is read before the next request is
// sent. The limit thus applies to requests ahead of the caller's reading, not to the total on a
// connection.
TEST_F(LobbyHttpAheadTest, ACallerThatWaitsForEachReplyIsNeverHeldBack)
{
    testing::PlainSocket caller("127.0.0.6", "127.0.0.1", server.port());
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(caller.sendAll(requestsAhead(1, kList)));
        std::optional<testing::PlainReply> reply;
        ASSERT_TRUE(testing::waitUntil([&] {
            // A wait of zero lets each try return at once; waitUntil repeats it until a reply is
            // there or its own deadline passes.
            reply = caller.readReply(std::chrono::milliseconds(0));
            return reply.has_value();
        }));
        EXPECT_EQ(reply->status, 200);
    }
    EXPECT_EQ(requests.size(), 10U);
}

// The filler alone is 9000 bytes. The server must answer 431 by itself, so the request handler
// sees nothing.
TEST_F(LobbyHttpServerTest, AnOversizedHeadIsRefused)
{
    const std::string head = "GET / HTTP/1.1\r\nX-Filler: " + std::string(9000, 'a') + "\r\n\r\n";
    const Exchange result = exchange(head);
    EXPECT_TRUE(result.received.starts_with("HTTP/1.1 431")) << result.received.substr(0, 40);
    EXPECT_TRUE(requests.empty());
}

// A silent caller's socket: connected, then left alone unless the test writes to it.
class SilentCaller
{
public:
    // connectToHost only starts the connection. A test has to wait, on connected() or on the
    // server's count, before relying on it.
    explicit SilentCaller(std::uint16_t port)
    {
        QObject::connect(
            &m_socket, &QTcpSocket::disconnected, &m_socket, [this] { m_closed = true; });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }
    [[nodiscard]] bool connected() const
    {
        return m_socket.state() == QAbstractSocket::ConnectedState;
    }
    [[nodiscard]] bool closed() const { return m_closed; }
    void write(const char* bytes) { m_socket.write(bytes); }

private:
    QTcpSocket m_socket;
    // Set by the disconnected signal and not read from the socket's state, because a socket that
    // has yet to connect is not connected either.
    bool m_closed = false;
};

// Four places and 300 ms for both deadlines, so that filling the server and waiting out a limit
// are quick.
class LobbyHttpLimitsTest : public LobbyHttpServerTest
{
protected:
    LobbyHttpLimitsTest()
        : LobbyHttpServerTest(
            HttpLimits {.maxConnections = 4, .headDeadline = 300ms, .idleTimeout = 300ms})
    { }
};

// The request line is complete, but the empty line that ends a head is missing, so the server goes
// on waiting for it until the time limit closes the connection.
TEST_F(LobbyHttpLimitsTest, AConnectionSilentAfterPartOfAHeadIsClosed)
{
    SilentCaller caller(server.port());
    ASSERT_TRUE(testing::waitUntil([&] { return caller.connected(); }));
    caller.write("GET / HTTP/1.1\r\n");
    EXPECT_TRUE(testing::waitUntil([&] { return caller.closed(); }, 5s));
    EXPECT_TRUE(testing::waitUntil([&] { return server.connectionCount() == 0; }, 5s));
}

// The client stays alive and asks for no close, so the count falling from 1 to 0 is the server's
// doing.
TEST_F(LobbyHttpLimitsTest, AnIdleConnectionIsClosedAfterTheIdleTimeout)
{
    testing::BoundHttpClient client("127.0.0.5", "127.0.0.1", server.port());
    ASSERT_EQ(testing::getAndWait(client, kList).status, 200);
    EXPECT_EQ(server.connectionCount(), 1U);
    EXPECT_TRUE(testing::waitUntil([&] { return server.connectionCount() == 0; }, 5s));
}

// Four silent callers fill the server, and the fifth is answered at the cost of the first. The
// last one staying open shows that age decides.
TEST_F(LobbyHttpLimitsTest, AtTheLimitTheLongestIdleConnectionMakesRoomForANewCaller)
{
    std::vector<std::unique_ptr<SilentCaller>> callers;
    for (int i = 0; i < 4; ++i) {
        callers.push_back(std::make_unique<SilentCaller>(server.port()));
        // Waits for the server's own count, not the client's state: a TCP client can be connected
        // before the server has accepted it. Going one by one also fixes which caller is the
        // oldest.
        ASSERT_TRUE(testing::waitUntil([&] { return server.connectionCount() == callers.size(); }))
            << server.connectionCount() << " of " << callers.size();
    }
    testing::BoundHttpClient client("127.0.0.5", "127.0.0.1", server.port());
    EXPECT_EQ(testing::getAndWait(client, kList).status, 200);
    EXPECT_TRUE(testing::waitUntil([&] { return callers.front()->closed(); }));
    EXPECT_FALSE(callers.back()->closed());
    EXPECT_LE(server.connectionCount(), 4U);
}

// The two limits are far apart, so a close after less than a minute comes from the head deadline
// and not from idleness.
class LobbyHttpHeadDeadlineTest : public LobbyHttpServerTest
{
protected:
    LobbyHttpHeadDeadlineTest()
        : LobbyHttpServerTest(HttpLimits {.headDeadline = 400ms, .idleTimeout = 60s})
    { }
};

// At one byte every 50 ms, about eight more arrive within the 400 ms. If each byte restarted the
// clock, the connection would outlast the 10 s wait; the check on the elapsed time rules out a
// close that comes too early.
TEST_F(LobbyHttpHeadDeadlineTest, AHeadThatTricklesInIsCutAtItsDeadlineFromItsFirstByte)
{
    SilentCaller caller(server.port());
    ASSERT_TRUE(testing::waitUntil([&] { return caller.connected(); }));
    // One byte every 50 ms: each one is activity, none brings the head nearer its end.
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, &trickle, [&] { caller.write("X"); });
    QElapsedTimer sinceFirstByte;
    caller.write("GET /");
    sinceFirstByte.start();
    trickle.start(50);
    ASSERT_TRUE(testing::waitUntil([&] { return caller.closed(); }, 10s));
    EXPECT_GE(sinceFirstByte.elapsed(), 400);
    EXPECT_TRUE(requests.empty());
}

// 800 ms is twice the head deadline and far below the idle timeout, so the wait must run out with
// the caller still connected.
TEST_F(LobbyHttpHeadDeadlineTest, ConnectionsThatNeverSendStayUntilTheIdleTimeout)
{
    SilentCaller caller(server.port());
    ASSERT_TRUE(testing::waitUntil([&] { return server.connectionCount() == 1; }));
    EXPECT_FALSE(testing::waitUntil([&] { return caller.closed(); }, 800ms))
        << "only a head that has begun runs against its deadline";
}

} // namespace
} // namespace corvandel::lobbyserver
