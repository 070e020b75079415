// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TcpPeerSocket.h"

#include "support/Deadline.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvandel::platform {
namespace {

// Everything one end of the link was told, in order.
struct Events
{
    explicit Events(PeerSocket& socket, bool acceptRequests = true)
    {
        socket.setOnConnectionRequest([this, &socket, acceptRequests](const std::string& address) {
            log.push_back("request " + address);
            if (acceptRequests) {
                EXPECT_TRUE(socket.accept());
            }
        });
        socket.setOnConnect([this] { log.push_back("connect"); });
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
        ASSERT_TRUE(acceptor.listen(0));
        ASSERT_EQ(acceptor.state(), PeerSocketState::Listening);
        ASSERT_TRUE(requester.connectTo("127.0.0.1", acceptor.listeningPort()));
        EXPECT_EQ(requester.state(), PeerSocketState::Connecting);
        ASSERT_TRUE(testing::waitUntil([this] {
            return requester.state() == PeerSocketState::Connected
                && acceptor.state() == PeerSocketState::Connected;
        }));
    }

    TcpPeerSocket acceptor;
    TcpPeerSocket requester;
    Events acceptorEvents {acceptor};
    Events requesterEvents {requester};
};

TEST_F(TcpPeerSocketTest, AcceptedLinkCarriesTextBothWays)
{
    link();
    EXPECT_EQ(acceptorEvents.log, std::vector<std::string> {"request 127.0.0.1"});
    EXPECT_EQ(requesterEvents.log, std::vector<std::string> {"connect"});
    EXPECT_EQ(acceptor.remoteAddress(), "127.0.0.1");
    EXPECT_EQ(requester.remoteAddress(), "127.0.0.1");
    EXPECT_EQ(acceptor.listeningPort(), 0) << "nothing listens while a connection is open";

    ASSERT_TRUE(requester.send("Card-Played|3|Éloïse"));
    ASSERT_TRUE(acceptor.send("RECUE|Confirmation"));
    ASSERT_TRUE(testing::waitUntil([this] {
        return acceptorEvents.received == "Card-Played|3|Éloïse"
            && requesterEvents.received == "RECUE|Confirmation";
    }));
}

TEST_F(TcpPeerSocketTest, PeersCloseIsReportedAndOwnCloseIsQuiet)
{
    link();
    ASSERT_TRUE(requester.send("RECUE|GAME-FINIE"));
    requester.close();
    EXPECT_EQ(requester.state(), PeerSocketState::Closed);

    ASSERT_TRUE(testing::waitUntil([this] { return acceptor.state() == PeerSocketState::Closed; }));
    EXPECT_EQ(acceptorEvents.received, "RECUE|GAME-FINIE") << "text sent before the close arrives";
    EXPECT_EQ(acceptorEvents.log, (std::vector<std::string> {"request 127.0.0.1", "close"}));
    EXPECT_EQ(requesterEvents.log, std::vector<std::string> {"connect"});
    EXPECT_FALSE(acceptor.send("too late"));
}

TEST_F(TcpPeerSocketTest, ListeningAgainEndsTheOpenLink)
{
    link();
    ASSERT_TRUE(acceptor.listen(0));

    ASSERT_TRUE(
        testing::waitUntil([this] { return requester.state() == PeerSocketState::Closed; }));
    EXPECT_EQ(requesterEvents.log, (std::vector<std::string> {"connect", "close"}));
    EXPECT_EQ(acceptor.state(), PeerSocketState::Listening);
}

TEST(TcpPeerSocketRefusalTest, RequestNotAcceptedIsDroppedAndTheEndKeepsListening)
{
    TcpPeerSocket acceptor;
    TcpPeerSocket requester;
    Events acceptorEvents(acceptor, false);
    Events requesterEvents(requester);
    ASSERT_TRUE(acceptor.listen(0));
    ASSERT_TRUE(requester.connectTo("127.0.0.1", acceptor.listeningPort()));

    ASSERT_TRUE(testing::waitUntil([&] { return requester.state() == PeerSocketState::Closed; }));
    EXPECT_EQ(acceptorEvents.log, std::vector<std::string> {"request 127.0.0.1"});
    EXPECT_EQ(acceptor.state(), PeerSocketState::Listening);
    EXPECT_EQ(acceptor.remoteAddress(), "");
}

TEST(TcpPeerSocketRefusalTest, ConnectingToNobodyIsAnError)
{
    std::uint16_t freePort = 0;
    {
        TcpPeerSocket probe;
        ASSERT_TRUE(probe.listen(0));
        freePort = probe.listeningPort();
    }
    TcpPeerSocket requester;
    Events events(requester);
    ASSERT_TRUE(requester.connectTo("127.0.0.1", freePort));

    ASSERT_TRUE(testing::waitUntil([&] { return !events.log.empty(); }));
    EXPECT_EQ(events.log, std::vector<std::string> {"error"});
    EXPECT_EQ(requester.state(), PeerSocketState::Closed);
}

TEST(TcpPeerSocketRefusalTest, PortInUseAndSendWithoutLinkFail)
{
    TcpPeerSocket first;
    TcpPeerSocket second;
    ASSERT_TRUE(first.listen(0));
    EXPECT_FALSE(second.listen(first.listeningPort()));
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

} // namespace
} // namespace corvandel::platform
