// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/NetworkPrefix.h"

#include <gtest/gtest.h>

namespace corvandel::lobbyserver {
namespace {

// Runs one table of addresses through networkPrefix and connectionOrigin, so each row pins both
// the network an address is grouped under and the origin its connections count against.
struct PrefixRow
{
    const char* name;
    const char* address;
    const char* prefix;
    // An IPv4 address stays whole here, while an IPv6 one shrinks to its /64: 2001:db8:0:1:2:3:4:5
    // gives 2001:db8:0:1::/64. Text that is no address comes back unchanged.
    const char* origin;
};

constexpr PrefixRow kPrefixes[] = {
    {"Ipv4", "192.0.2.7", "192.0.2.0/24", "192.0.2.7"},
    {"Ipv4Loopback", "127.0.1.250", "127.0.1.0/24", "127.0.1.250"},
    {"Ipv6", "2001:db8:0:1:2:3:4:5", "2001:db8:0:1::/64", "2001:db8:0:1::/64"},
    {"Ipv6Loopback", "::1", "::/64", "::/64"},
    {"Ipv6Short", "2001:db8::7", "2001:db8::/64", "2001:db8::/64"},
    {"Ipv4WrittenAsIpv6", "::ffff:192.0.2.7", "192.0.2.0/24", "::ffff:192.0.2.7"},
    {"NoAddress", "lobby.example", "lobby.example", "lobby.example"},
};

class NetworkPrefixTest : public ::testing::TestWithParam<PrefixRow>
{ };

TEST_P(NetworkPrefixTest, GroupsTheAddressesOneNetworkHolds)
{
    EXPECT_EQ(networkPrefix(GetParam().address), GetParam().prefix);
}

TEST_P(NetworkPrefixTest, CountsAnIpv6HostByItsNetwork)
{
    EXPECT_EQ(connectionOrigin(GetParam().address), GetParam().origin);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkPrefixTest, ::testing::ValuesIn(kPrefixes), [](const auto& info) {
        // GoogleTest takes these as test name suffixes, so row names must be unique and use only
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::lobbyserver
