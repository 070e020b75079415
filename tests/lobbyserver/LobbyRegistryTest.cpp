// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyRegistry.h"

#include <gtest/gtest.h>

#include <array>

namespace corvandel::lobbyserver {
namespace {

using namespace std::chrono_literals;

// Checks whom LobbyRegistry lists, in which order, for how long and up to which limits. Every call
// is given its time, so the tests move the clock by passing larger values and nothing sleeps. This
// helper builds the name and computer from the address, which keeps players distinct, and
// addressesOf reduces a list to its addresses, so one comparison covers both membership and order.
LobbyPlayer player(const std::string& address, const std::string& group = "")
{
    return LobbyPlayer {address, "Name " + address, "PC-" + address, "121", "0 / 0", group};
}

std::vector<std::string> addressesOf(const std::vector<LobbyPlayer>& players)
{
    std::vector<std::string> addresses;
    for (const LobbyPlayer& p : players) {
        addresses.push_back(p.address);
    }
    return addresses;
}

TEST(LobbyRegistryTest, ListsTheOthersOfTheSameGroupMostRecentFirst)
{
    LobbyRegistry registry;
    ASSERT_TRUE(registry.enter(player("10.0.0.1"), 1000ms));
    ASSERT_TRUE(registry.enter(player("10.0.0.2"), 2000ms));
    ASSERT_TRUE(registry.enter(player("10.0.0.3", "Club"), 3000ms));
    ASSERT_TRUE(registry.enter(player("10.0.0.4"), 4000ms));

    EXPECT_EQ(addressesOf(registry.waiting("10.0.0.1", "", 5000ms)),
        (std::vector<std::string> {"10.0.0.4", "10.0.0.2"}));
    EXPECT_EQ(addressesOf(registry.waiting("10.0.0.1", "Club", 5000ms)),
        (std::vector<std::string> {"10.0.0.3"}));
    EXPECT_TRUE(registry.waiting("10.0.0.3", "Club", 5000ms).empty());
}

TEST(LobbyRegistryTest, AListShowsTenPlayersAtMost)
{
    LobbyRegistry registry;
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(registry.enter(
            player("10.0.1." + std::to_string(i)), std::chrono::milliseconds(i * 100)));
    }
    const auto shown = registry.waiting("10.0.9.9", "", 2000ms);
    ASSERT_EQ(shown.size(), 10U);
    EXPECT_EQ(shown.front().address, "10.0.1.12");
    EXPECT_EQ(shown.back().address, "10.0.1.3");
}

// The address identifies a player: entering it again with another name and game length replaces
// the entry, so the size stays 1 and find returns the new values.
TEST(LobbyRegistryTest, RefreshUpdatesTheEntryInPlace)
{
    LobbyRegistry registry;
    ASSERT_TRUE(registry.enter(player("10.0.0.1"), 0ms));
    LobbyPlayer renamed = player("10.0.0.1");
    renamed.name = "Ann";
    renamed.gameLength = "61";
    ASSERT_TRUE(registry.enter(renamed, 10ms));
    EXPECT_EQ(registry.size(), 1U);
    EXPECT_EQ(registry.find("10.0.0.1", 20ms), renamed);
}

// With a 60 s limit, a player last seen at 0 is still found at 60 s and gone at 61 s. find and
// waiting already pass over it then; expire is what the test calls before it checks the size.
TEST(LobbyRegistryTest, SilentPlayersExpire)
{
    LobbyRegistry registry(RegistryLimits {60s, 100});
    ASSERT_TRUE(registry.enter(player("10.0.0.1"), 0ms));
    ASSERT_TRUE(registry.enter(player("10.0.0.2"), 30s));

    EXPECT_TRUE(registry.find("10.0.0.1", 60s).has_value());
    EXPECT_FALSE(registry.find("10.0.0.1", 61s).has_value());
    EXPECT_EQ(addressesOf(registry.waiting("10.0.0.9", "", 61s)),
        (std::vector<std::string> {"10.0.0.2"}));
    registry.expire(61s);
    EXPECT_EQ(registry.size(), 1U);
}

// Two places are taken, so a third address is refused at 20 s, while a refresh needs no new place.
// At 61 s the player from 0 has run out, and enter finds room without a call to expire.
TEST(LobbyRegistryTest, AFullLobbyTakesNobodyNewUntilSomeoneExpires)
{
    LobbyRegistry registry(RegistryLimits {60s, 2});
    ASSERT_TRUE(registry.enter(player("10.0.0.1"), 0ms));
    ASSERT_TRUE(registry.enter(player("10.0.0.2"), 10s));
    EXPECT_FALSE(registry.enter(player("10.0.0.3"), 20s));
    EXPECT_TRUE(registry.enter(player("10.0.0.2"), 20s)) << "a listed player may still refresh";
    EXPECT_TRUE(registry.enter(player("10.0.0.3"), 61s));
    EXPECT_FALSE(registry.find("10.0.0.1", 61s).has_value());
}

struct NetworkRow
{
    const char* name;
    // The first three players' addresses and a fourth's of the same network.
    std::array<const char*, 4> sameNetwork;
    const char* otherNetwork;
};

constexpr NetworkRow kNetworks[] = {
    {"Ipv4Slash24", {"10.0.0.1", "10.0.0.2", "10.0.0.254", "10.0.0.9"}, "10.0.1.1"},
    {"Ipv6Slash64",
        {"2001:db8:0:1::1",
            "2001:db8:0:1::2",
            "2001:db8:0:1:ffff:ffff:ffff:ffff",
            "2001:db8:0:1::9"},
        "2001:db8:0:2::1"},
    {"Ipv6Loopback", {"::1", "::2", "::3", "::4"}, "127.0.0.1"},
};

class LobbyRegistryNetworkTest : public ::testing::TestWithParam<NetworkRow>
{ };

TEST_P(LobbyRegistryNetworkTest, OneNetworkListsNoMoreThanItsShare)
{
    const NetworkRow& row = GetParam();
    // The third limit is the share of one network; the total of 100 stays far out of reach, so it
    // cannot be the reason for a refusal.
    LobbyRegistry registry(RegistryLimits {60s, 100, 3});
    ASSERT_TRUE(registry.enter(player(row.sameNetwork[0]), 0s));
    ASSERT_TRUE(registry.enter(player(row.sameNetwork[1]), 10s));
    ASSERT_TRUE(registry.enter(player(row.sameNetwork[2]), 10s));

    EXPECT_FALSE(registry.enter(player(row.sameNetwork[3]), 20s));
    EXPECT_TRUE(registry.enter(player(row.otherNetwork), 20s));
    EXPECT_TRUE(registry.enter(player(row.sameNetwork[1]), 20s)) << "a listed player may refresh";
    EXPECT_TRUE(registry.enter(player(row.sameNetwork[3]), 61s)) << "the first one has gone";
    // At this point the second, third and fourth players fill the share, the first having expired
    // after 60 s. Removing the second lets the first return at 62 s, which leaves three of this
    // network and one of the other: 4.
    registry.remove(row.sameNetwork[1]);
    EXPECT_TRUE(registry.enter(player(row.sameNetwork[0]), 62s)) << "a removed one leaves room";
    EXPECT_EQ(registry.size(), 4U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyRegistryNetworkTest, ::testing::ValuesIn(kNetworks), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(LobbyRegistryTest, ARefreshMovesThePlayerToTheTopOfItsNewGroupOnly)
{
    LobbyRegistry registry;
    ASSERT_TRUE(registry.enter(player("10.0.0.1"), 1s));
    ASSERT_TRUE(registry.enter(player("10.0.0.2"), 2s));
    ASSERT_TRUE(registry.enter(player("10.0.0.1", "Club"), 3s));
    ASSERT_TRUE(registry.enter(player("10.0.0.3", "Club"), 4s));

    EXPECT_EQ(
        addressesOf(registry.waiting("10.0.0.9", "", 5s)), (std::vector<std::string> {"10.0.0.2"}));
    EXPECT_EQ(addressesOf(registry.waiting("10.0.0.9", "Club", 5s)),
        (std::vector<std::string> {"10.0.0.3", "10.0.0.1"}));
    ASSERT_TRUE(registry.enter(player("10.0.0.1", "Club"), 6s));
    EXPECT_EQ(addressesOf(registry.waiting("10.0.0.9", "Club", 7s)),
        (std::vector<std::string> {"10.0.0.1", "10.0.0.3"}));
}

// The players enter as 3, 1, 2 with the same time; the list gives 1, 2, 3, so equal times fall
// back to ascending addresses and not to the order of entry.
TEST(LobbyRegistryTest, PlayersSeenAtTheSameTimeListByAddress)
{
    LobbyRegistry registry;
    ASSERT_TRUE(registry.enter(player("10.0.0.3"), 1s));
    ASSERT_TRUE(registry.enter(player("10.0.0.1"), 1s));
    ASSERT_TRUE(registry.enter(player("10.0.0.2"), 1s));
    EXPECT_EQ(addressesOf(registry.waiting("10.0.0.9", "", 2s)),
        (std::vector<std::string> {"10.0.0.1", "10.0.0.2", "10.0.0.3"}));
}

// Removing an address that is not listed changes nothing and raises no error.
TEST(LobbyRegistryTest, RemoveTakesThePlayerOff)
{
    LobbyRegistry registry;
    ASSERT_TRUE(registry.enter(player("10.0.0.1"), 0ms));
    registry.remove("10.0.0.1");
    registry.remove("10.0.0.7");
    EXPECT_EQ(registry.size(), 0U);
}

} // namespace
} // namespace corvandel::lobbyserver
