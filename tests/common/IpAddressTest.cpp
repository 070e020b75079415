// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/IpAddress.h"

#include <gtest/gtest.h>

namespace corvandel::common {
namespace {

// Checks that isIpAddressLiteral accepts a bare IPv4 or IPv6 address and refuses host names and
// decorated addresses, with one test per table row.
struct Row
{
    const char* name;
    const char* text;
    bool literal;
};

// The refused rows are mostly one step from a valid address: a leading space, a port, a missing
// part, a zone, brackets, or 300 where a part may be at most 255.
constexpr Row kRows[] = {
    {"Ipv4", "192.0.2.7", true},
    {"Loopback", "127.0.0.1", true},
    {"Ipv6", "2001:db8::7", true},
    {"Ipv6Loopback", "::1", true},
    {"Ipv4MappedIpv6", "::ffff:192.0.2.7", true},
    {"HostName", "example.com", false},
    {"Localhost", "localhost", false},
    {"Empty", "", false},
    {"SpaceAround", " 192.0.2.7", false},
    {"WithPort", "192.0.2.7:6464", false},
    {"ThreeParts", "192.0.2", false},
    {"PartTooLarge", "192.0.2.300", false},
    {"Ipv6WithZone", "fe80::1%eth0", false},
    {"Bracketed", "[::1]", false},
};

class IpAddressTest : public ::testing::TestWithParam<Row>
{ };

TEST_P(IpAddressTest, AcceptsOnlyPlainAddresses)
{
    EXPECT_EQ(isIpAddressLiteral(GetParam().text), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(Cases, IpAddressTest, ::testing::ValuesIn(kRows), [](const auto& info) {
    return std::string(info.param.name);
});

} // namespace
} // namespace corvandel::common
