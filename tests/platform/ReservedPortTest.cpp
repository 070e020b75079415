// SPDX-License-Identifier: GPL-3.0-or-later
// The port that online tests hold for a listening player: the player's socket listens on it from
// a given loopback address or from every address, again after each link, while the kernel gives
// it to no other connection or listener of this machine.

#include "platform/TcpPeerSocket.h"
#include "support/LoopbackPort.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvandel::platform {
namespace {

struct ListenRow
{
    const char* name;
    const char* localAddress;
};

constexpr ListenRow kListenRows[] = {
    {"EveryAddress", ""},
    {"FirstLoopbackAddress", "127.0.0.1"},
    {"SecondLoopbackAddress", "127.0.0.2"},
};

class ReservedPortListenTest : public ::testing::TestWithParam<ListenRow>
{ };

TEST_P(ReservedPortListenTest, APlayerListensOnItAgainAndAgain)
{
    const testing::ReservedPort reserved;
    ASSERT_NE(reserved.port(), 0);
    TcpPeerSocket player(GetParam().localAddress);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(player.listen(reserved.port()).ok()) << "round " << round;
        EXPECT_EQ(player.listeningPort(), reserved.port());
        QTcpSocket caller;
        const char* address =
            *GetParam().localAddress != '\0' ? GetParam().localAddress : "127.0.0.1";
        caller.connectToHost(QHostAddress(QString::fromLatin1(address)), reserved.port());
        EXPECT_TRUE(caller.waitForConnected(10000)) << caller.errorString().toStdString();
        caller.abort();
        player.close();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ReservedPortListenTest, ::testing::ValuesIn(kListenRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(ReservedPortTest, TwoListenersShareItOnTwoLoopbackAddresses)
{
    const testing::ReservedPort reserved;
    QTcpServer first;
    QTcpServer second;
    EXPECT_TRUE(first.listen(QHostAddress(QStringLiteral("127.0.0.1")), reserved.port()));
    EXPECT_TRUE(second.listen(QHostAddress(QStringLiteral("127.0.0.2")), reserved.port()));
}

// A socket without SO_REUSEADDR, as connect() and bind(0) choose their ports for, finds it taken.
TEST(ReservedPortTest, TheKernelKeepsItFromEveryOtherChoice)
{
    const testing::ReservedPort reserved;
    ASSERT_NE(reserved.port(), 0);
    for (const char* address : {"0.0.0.0", "127.0.0.1", "127.0.0.3"}) {
        const int other = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(other, 0);
        sockaddr_in at {};
        at.sin_family = AF_INET;
        at.sin_port = htons(reserved.port());
        ::inet_pton(AF_INET, address, &at.sin_addr);
        EXPECT_NE(::bind(other, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0) << address;
        EXPECT_EQ(errno, EADDRINUSE) << address;
        ::close(other);
    }
}

} // namespace
} // namespace corvandel::platform
