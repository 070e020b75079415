// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TcpPeerSocket.h"

#include "support/Deadline.h"

#include <QAbstractSocket>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace corvandel::platform {
namespace {

// Everything one end of the link was told, in order.
struct Events
{
    // Sets all five handlers of the socket, replacing earlier ones. They hold references to this
    // object and to the socket, so an Events must stay where it was built. With acceptRequests
    // false a request is logged but left without an accept(), which is how the refusal test has it
    // dropped.
    explicit Events(PeerSocket& socket, bool acceptRequests = true)
    {
        socket.setOnConnectionRequest([this, &socket, acceptRequests](const std::string& address) {
            log.push_back("request " + address);
            if (acceptRequests) {
                EXPECT_TRUE(socket.accept());
            }
        });
        socket.setOnConnect([this] { log.push_back("connect"); });
        // TCP keeps no borders between messages, so the pieces are joined into one text. They are
        // kept out of the log, whose contents would otherwise depend on how the text happened to
        // be split.
        socket.setOnDataArrival([this](const std::string& text) { received += text; });
        socket.setOnClose([this] { log.push_back("close"); });
        socket.setOnError([this](int, const std::string&) { log.push_back("error"); });
    }

    std::vector<std::string> log;
    std::string received;
};

class TcpPeerSocketTest : public ::testing::Test
{
protected:
    // The acceptor listens on a free port and the requester connects to it.
    void link()
    {
        // Port 0 lets the system pick a free port, so tests running side by side do not collide;
        // listeningPort() then tells which one it was.
        ASSERT_TRUE(acceptor.listen(0));
        ASSERT_EQ(acceptor.state(), PeerSocketState::Listening);
        ASSERT_TRUE(requester.connectTo("127.0.0.1", acceptor.listeningPort()));
        // connectTo() only starts the connection. It is completed by the event loop, so the state
        // is still Connecting when the call returns.
        EXPECT_EQ(requester.state(), PeerSocketState::Connecting);
        // The two ends learn of the link at different moments, so both states are awaited before a
        // test goes on.
        ASSERT_TRUE(testing::waitUntil([this] {
            return requester.state() == PeerSocketState::Connected
                && acceptor.state() == PeerSocketState::Connected;
        }));
    }

    TcpPeerSocket acceptor;
    TcpPeerSocket requester;
    // The sockets are declared above because members are built in order and each Events sets its
    // handlers on a socket that must already exist.
    Events acceptorEvents {acceptor};
    Events requesterEvents {requester};
};

TEST_F(TcpPeerSocketTest, AcceptedLinkCarriesTextBothWays)
{
    link();
    // The accepting end is told of the request but gets no connect event; that one belongs to the
    // end that called connectTo().
    EXPECT_EQ(acceptorEvents.log, std::vector<std::string> {"request 127.0.0.1"});
    EXPECT_EQ(requesterEvents.log, std::vector<std::string> {"connect"});
    EXPECT_EQ(acceptor.remoteAddress(), "127.0.0.1");
    EXPECT_EQ(requester.remoteAddress(), "127.0.0.1");
    EXPECT_EQ(acceptor.listeningPort(), 0) << "nothing listens while a connection is open";

    // The accented letters take two bytes each in UTF-8, so this also shows that bytes outside
    // ASCII pass unchanged.
    ASSERT_TRUE(requester.send("Card-Played|3|Éloïse"));
    ASSERT_TRUE(acceptor.send("RECUE|Confirmation"));
    // The wait compares the whole texts, since a text may arrive in more than one piece.
    ASSERT_TRUE(testing::waitUntil([this] {
        return acceptorEvents.received == "Card-Played|3|Éloïse"
            && requesterEvents.received == "RECUE|Confirmation";
    }));
}

TEST_F(TcpPeerSocketTest, PeersCloseIsReportedAndOwnCloseIsQuiet)
{
    link();
    ASSERT_TRUE(requester.send("RECUE|GAME-FINIE"));
    // Closed straight after the send, with no turn of the event loop in between. The close must
    // still let the waiting text go out, which the acceptor's received text proves below.
    requester.close();
    EXPECT_EQ(requester.state(), PeerSocketState::Closed);

    ASSERT_TRUE(testing::waitUntil([this] { return acceptor.state() == PeerSocketState::Closed; }));
    EXPECT_EQ(acceptorEvents.received, "RECUE|GAME-FINIE") << "text sent before the close arrives";
    EXPECT_EQ(acceptorEvents.log, (std::vector<std::string> {"request 127.0.0.1", "close"}));
    // The requester closed by its own will and gets no close event; only the other end is told.
    EXPECT_EQ(requesterEvents.log, std::vector<std::string> {"connect"});
    EXPECT_FALSE(acceptor.send("too late"));
}

TEST_F(TcpPeerSocketTest, ListeningAgainEndsTheOpenLink)
{
    link();
    // A socket serves either a link or a listener, so listening again gives up the open link
    // first. The requester sees this as an ordinary close by its peer.
    ASSERT_TRUE(acceptor.listen(0));

    ASSERT_TRUE(
        testing::waitUntil([this] { return requester.state() == PeerSocketState::Closed; }));
    EXPECT_EQ(requesterEvents.log, (std::vector<std::string> {"connect", "close"}));
    EXPECT_EQ(acceptor.state(), PeerSocketState::Listening);
}

TEST_F(TcpPeerSocketTest, MuchTextArrivesWholeInBoundedPiecesWithABoundedAmountUnread)
{
    ASSERT_TRUE(acceptor.listen(0));
    // A peer that sends as fast as the link takes it.
    QTcpSocket peer;
    // A plain Qt socket is used because it queues any amount, while send() of the tested class
    // fails once too much is waiting.
    peer.connectToHost(QHostAddress::LocalHost, acceptor.listeningPort());
    ASSERT_TRUE(testing::waitUntil([&] { return acceptor.state() == PeerSocketState::Connected; }));
    std::size_t largestPiece = 0;
    std::size_t mostUnread = 0;
    std::string received;
    // Replaces the handler that the fixture's Events had set, so the text is gathered here and not
    // in acceptorEvents.
    acceptor.setOnDataArrival([&](const std::string& text) {
        largestPiece = std::max(largestPiece, text.size());
        // Measured inside the handler, while the peer is still sending, because that is when
        // unread text can pile up.
        mostUnread = std::max(mostUnread, acceptor.bufferedBytes());
        received += text;
    });
    std::string sent;
    // Each round adds 13 bytes, so the loop ends after 80660 rounds with 1048580 bytes, just over
    // 1 MiB. The digit runs from 1 to 4 and round again, so swapped or lost pieces are likely to
    // change the text.
    for (int line = 0; sent.size() < 1024 * 1024; ++line) {
        sent += "Card-Played|" + std::to_string(line % 4 + 1);
    }
    peer.write(sent.data(), qint64(sent.size()));

    ASSERT_TRUE(testing::waitUntil([&] { return received.size() == sent.size(); }));
    EXPECT_EQ(received, sent);
    EXPECT_LE(largestPiece, TcpPeerSocket::kMaxArrivalBytes);
    EXPECT_LE(mostUnread, TcpPeerSocket::kMaxUnreadBytes);
}

TEST_F(TcpPeerSocketTest, AnAbortReadsNothingMoreAndTellsNothing)
{
    link();
    int arrivals = 0;
    acceptor.setOnDataArrival([&](const std::string&) {
        ++arrivals;
        // Aborts from within the socket's own data handler, while the code that called the handler
        // still has text to deliver. That code has to notice the change of state once the handler
        // returns.
        acceptor.abort();
    });
    // Four times the largest piece needs at least four arrivals, so a count of one shows that
    // delivery stopped at the abort.
    ASSERT_TRUE(requester.send(std::string(4 * TcpPeerSocket::kMaxArrivalBytes, 'x')));

    ASSERT_TRUE(testing::waitUntil([&] { return requester.state() == PeerSocketState::Closed; }));
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(acceptor.state(), PeerSocketState::Closed);
    EXPECT_EQ(acceptor.bufferedBytes(), 0U);
    EXPECT_EQ(acceptorEvents.log, std::vector<std::string> {"request 127.0.0.1"});
    // The other end gets a close and not an error, even though the link was cut off with text
    // unread.
    EXPECT_EQ(requesterEvents.log, (std::vector<std::string> {"connect", "close"}));
}

// A listening socket on loopback whose program never accepts: the system still takes up to
// `backlog` connections into its queue, and what they send stays unread.
class PlainListener
{
public:
    // A receiveBuffer of 0 leaves the system's own size. No port is given, so the system chooses
    // one at bind().
    explicit PlainListener(int backlog, int receiveBuffer = 0)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Has to be set before listen(), because the connections taken into the queue inherit the
        // buffer size from the listening socket.
        if (receiveBuffer > 0) {
            ::setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        m_address.sin_family = AF_INET;
        m_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof m_address;
        EXPECT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&m_address), length), 0);
        EXPECT_EQ(::listen(m_listener, backlog), 0);
        // Overwrites m_address with the bound address; until then its port is 0, and port() and
        // address() would lead nowhere.
        EXPECT_EQ(::getsockname(m_listener, reinterpret_cast<sockaddr*>(&m_address), &length), 0);
    }
    ~PlainListener() { ::close(m_listener); }
    // The object owns its descriptor. A copy would close the same number a second time, by then
    // perhaps that of another socket.
    PlainListener(const PlainListener&) = delete;
    PlainListener& operator=(const PlainListener&) = delete;

    // The address keeps its port in network byte order, so it is turned back into the machine's
    // own order for the callers.
    std::uint16_t port() const { return ntohs(m_address.sin_port); }
    const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&m_address); }

private:
    int m_listener = -1;
    sockaddr_in m_address {};
};

// A listener whose queue of connections is full drops every further request unanswered, as a
// host that has gone away does.
class UnansweringListener
{
public:
    UnansweringListener()
    {
        for (int& filler : m_fillers) {
            // Non-blocking, because connect() would otherwise wait for an answer that does not
            // come once the queue is full. The result is ignored, as such a call normally reports
            // that the connection is still in progress.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            (void)::connect(filler, m_listener.address(), sizeof(sockaddr_in));
        }
    }
    ~UnansweringListener()
    {
        for (const int filler : m_fillers) {
            ::close(filler);
        }
    }
    UnansweringListener(const UnansweringListener&) = delete;
    UnansweringListener& operator=(const UnansweringListener&) = delete;

    std::uint16_t port() const { return m_listener.port(); }

private:
    // A backlog of 0 makes the queue as short as the system allows, so the few fillers are enough
    // to fill it.
    PlainListener m_listener {0};
    std::array<int, 2> m_fillers {};
};

TEST(TcpPeerSocketSilentPeerTest, SendingFailsOnceThePeerLeavesTooMuchUnread)
{
    // A peer whose connection the system takes and whose program never reads from it.
    const PlainListener peer(1, 4096);
    TcpPeerSocket requester;
    ASSERT_TRUE(requester.connectTo("127.0.0.1", peer.port()));
    ASSERT_TRUE(
        testing::waitUntil([&] { return requester.state() == PeerSocketState::Connected; }));

    const std::string message(1000, 'x');
    std::size_t sent = 0;
    // Starts as a success so that the loop is entered; from then on it holds the result of the
    // latest send().
    common::Status last = common::success();
    // The limit of 64 MiB only ends the loop for a socket that would go on queuing without end. A
    // working one fails long before, once the small buffer of the peer and its own queue are full.
    while (last && sent < 64 * 1024 * 1024) {
        last = requester.send(message);
        sent += message.size();
        // Lets Qt hand queued bytes to the system between sends, so the failure comes from the
        // peer not reading and not from an event loop that had no turn.
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(last) << "still sending after " << sent << " bytes";
    EXPECT_EQ(requester.state(), PeerSocketState::Connected) << "the caller decides what follows";
    requester.close();
}

TEST(TcpPeerSocketRefusalTest, RequestNotAcceptedIsDroppedAndTheEndKeepsListening)
{
    TcpPeerSocket acceptor;
    TcpPeerSocket requester;
    // With false the handler logs the request and returns without accept().
    Events acceptorEvents(acceptor, false);
    Events requesterEvents(requester);
    ASSERT_TRUE(acceptor.listen(0));
    ASSERT_TRUE(requester.connectTo("127.0.0.1", acceptor.listeningPort()));

    ASSERT_TRUE(testing::waitUntil([&] { return requester.state() == PeerSocketState::Closed; }));
    EXPECT_EQ(acceptorEvents.log, std::vector<std::string> {"request 127.0.0.1"});
    // The refused request does not use up the listener: the same socket can take the next one
    // without a new listen().
    EXPECT_EQ(acceptor.state(), PeerSocketState::Listening);
    EXPECT_EQ(acceptor.remoteAddress(), "");
}

TEST(TcpPeerSocketRefusalTest, ConnectingToNobodyIsAnError)
{
    std::uint16_t freePort = 0;
    {
        // The probe obtains a free port from the system and gives it up at the end of the block,
        // which leaves a port number on which nobody listens.
        TcpPeerSocket probe;
        ASSERT_TRUE(probe.listen(0));
        freePort = probe.listeningPort();
    }
    TcpPeerSocket requester;
    Events events(requester);
    // The call itself succeeds, as the refusal by the other side is only known later and is told
    // through the error handler.
    ASSERT_TRUE(requester.connectTo("127.0.0.1", freePort));

    ASSERT_TRUE(testing::waitUntil([&] { return !events.log.empty(); }));
    // A failed connection tells one error and no close, because there was no link that could have
    // ended.
    EXPECT_EQ(events.log, std::vector<std::string> {"error"});
    EXPECT_EQ(requester.state(), PeerSocketState::Closed);
}

TEST(TcpPeerSocketRefusalTest, PortInUseAndSendWithoutLinkFail)
{
    TcpPeerSocket first;
    TcpPeerSocket second;
    ASSERT_TRUE(first.listen(0));
    EXPECT_FALSE(second.listen(first.listeningPort()));
    // The failed listen() leaves the socket closed and not half set up, so sending and accepting
    // on it fail too.
    EXPECT_EQ(second.state(), PeerSocketState::Closed);
    EXPECT_FALSE(second.send("RECUE|Confirmation"));
    EXPECT_FALSE(second.accept());
}

TEST(TcpPeerSocketLocalAddressTest, TwoEndsOnOneMachineKeepToTheirOwnAddresses)
{
    TcpPeerSocket acceptor("127.0.0.2");
    TcpPeerSocket requester("127.0.0.3");
    Events acceptorEvents {acceptor};
    Events requesterEvents {requester};
    ASSERT_TRUE(acceptor.listen(0));
    TcpPeerSocket sameAddress("127.0.0.2");
    EXPECT_FALSE(sameAddress.listen(acceptor.listeningPort())) << "the port is taken there";
    TcpPeerSocket otherAddress("127.0.0.4");
    EXPECT_TRUE(otherAddress.listen(acceptor.listeningPort())) << "and free elsewhere";

    ASSERT_TRUE(requester.connectTo("127.0.0.2", acceptor.listeningPort()));
    ASSERT_TRUE(testing::waitUntil([&] {
        return requester.state() == PeerSocketState::Connected
            && acceptor.state() == PeerSocketState::Connected;
    }));
    EXPECT_EQ(acceptorEvents.log, std::vector<std::string> {"request 127.0.0.3"});
    EXPECT_EQ(requester.remoteAddress(), "127.0.0.2");
}

struct ConnectFromRow
{
    const char* name;
    const char* localAddress;
};

// The empty address leaves the choice of source to the system. Both ways of connecting must keep
// the same time limit.
constexpr ConnectFromRow kConnectFromRows[] = {
    {"AnyAddress", ""},
    {"OwnLocalAddress", "127.0.0.3"},
};

class TcpPeerSocketConnectTest : public ::testing::TestWithParam<ConnectFromRow>
{ };

TEST_P(TcpPeerSocketConnectTest, ConnectWithoutAnswerFailsAtItsOwnTimeOut)
{
    const UnansweringListener host;
    // The limit for connecting is handed in, so that the test need not wait for the usual one.
    TcpPeerSocket requester(GetParam().localAddress, std::chrono::milliseconds(300));
    std::vector<std::pair<int, std::string>> errors;
    requester.setOnError(
        [&](int number, const std::string& text) { errors.emplace_back(number, text); });
    bool connected = false;
    requester.setOnConnect([&] { connected = true; });
    QElapsedTimer waited;
    // Started before connectTo(), so the measured time cannot come out shorter than the socket's
    // own 300 ms.
    waited.start();

    ASSERT_TRUE(requester.connectTo("127.0.0.1", host.port()));
    // Far inside Qt's own 30 s, far above the socket's 300 ms.
    ASSERT_TRUE(testing::waitUntil([&] { return !errors.empty(); }, std::chrono::seconds(10)));

    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_FALSE(connected);
    // Exactly one error is expected, with Qt's number for a time-out but the socket's own text. A
    // second report, from Qt's side, would make the lists differ.
    EXPECT_EQ(errors,
        (std::vector<std::pair<int, std::string>> {
            {int(QAbstractSocket::SocketTimeoutError), "no answer to the connection in time"}}));
    EXPECT_EQ(requester.state(), PeerSocketState::Closed);
    // The handlers refer to errors and connected, which are declared after requester and so
    // destroyed before it. Clearing them keeps the socket from calling into variables that are
    // gone.
    requester.clearCallbacks();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TcpPeerSocketConnectTest, ::testing::ValuesIn(kConnectFromRows), [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, and each must be
        // unique within the suite, so new rows have to keep to that.
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::platform
