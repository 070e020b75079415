// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/ServerSockets.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace corvandel::lobbyserver {
namespace {

void closeAll(const std::vector<ListeningSocket>& sockets)
{
    for (const ListeningSocket& socket : sockets) {
        ::close(socket.fd);
    }
}

// Ports of the kernel's choosing held on ::1 alone, as other programs there hold theirs. Each
// port picked for 127.0.0.1 then has about one chance in sixty of being one of them.
class ServerSocketsTest : public ::testing::Test
{
protected:
    static constexpr int kTakenPorts = 500;

    ServerSocketsTest()
    {
        for (int i = 0; i < kTakenPorts; ++i) {
            const auto socket = listenOnAll({"::1"}, 0);
            EXPECT_TRUE(socket.ok()) << socket.error();
            if (socket) {
                taken.push_back(socket.value().front());
            }
        }
    }
    ~ServerSocketsTest() override { closeAll(taken); }

    std::vector<ListeningSocket> taken;
};

TEST_F(ServerSocketsTest, AnyFreePortIsOneFreeOnEveryAddress)
{
    for (int i = 0; i < 400; ++i) {
        const auto both = listenOnAll({"127.0.0.1", "::1"}, 0);
        ASSERT_TRUE(both.ok()) << both.error();
        ASSERT_EQ(both.value().size(), 2U);
        EXPECT_NE(both.value()[0].port, 0);
        EXPECT_EQ(both.value()[0].port, both.value()[1].port);
        closeAll(both.value());
    }
}

// A port held on ::1 alone: on a shared machine another program may hold one of them on
// 127.0.0.1 as well (a connection's own port, say).
std::uint16_t portFreeOnTheFirstAddress(const std::vector<ListeningSocket>& taken)
{
    for (const ListeningSocket& socket : taken) {
        const auto probe = listenOnAll({"127.0.0.1"}, socket.port);
        if (probe.ok()) {
            closeAll(probe.value());
            return socket.port;
        }
    }
    return 0;
}

TEST_F(ServerSocketsTest, AGivenPortTakenOnOneAddressIsRefusedAndNothingListens)
{
    const std::uint16_t port = portFreeOnTheFirstAddress(taken);
    ASSERT_NE(port, 0) << "every port held on ::1 is taken on 127.0.0.1 too";
    const auto both = listenOnAll({"127.0.0.1", "::1"}, port);
    ASSERT_FALSE(both.ok());
    EXPECT_EQ(
        both.error(), "cannot listen on port " + std::to_string(port) + ": Address already in use");
    // The first address's socket went again.
    const auto first = listenOnAll({"127.0.0.1"}, port);
    ASSERT_TRUE(first.ok()) << first.error();
    closeAll(first.value());
}

TEST(ServerSocketsNamesTest, AnAddressThatIsNoIpAddressIsRefused)
{
    const auto listening = listenOnAll({"127.0.0.1", "lobby.example"}, 0);
    ASSERT_FALSE(listening.ok());
    EXPECT_NE(
        listening.error().find("no IP address to listen on: lobby.example"), std::string::npos);
}

} // namespace
} // namespace corvandel::lobbyserver
