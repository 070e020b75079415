// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebSiteAddress.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::shell {
namespace {

// Checks how a web site setting typed as a host, with or without scheme and port, is turned into
// full addresses or refused. Each table row goes through webSiteAddress and webSiteHostName, and a
// refused setting must also be refused by lobbyRemoveAddress, so the three agree on what is
// acceptable. Separate tests cover the path given to an address and the query built for a lobby
// removal. Refusal is an empty optional, not an empty string.
struct SiteRow
{
    std::string_view name;
    std::string_view setting;
    std::string_view address; // of "/index.php"; "" when refused
    // The host without scheme or port. An IPv6 address keeps its brackets, so "[2001:db8::1]:443"
    // gives "[2001:db8::1]".
    std::string_view hostName;
};

// A setting without a scheme gets https, while an explicit http is kept. Nothing is trimmed or
// repaired: one trailing blank is enough for refusal, as is any path, query, fragment or user
// part. Ports 0 and 65536 fall just outside the accepted range.
constexpr SiteRow kSiteRows[] = {
    {"PlainHost", "games.example.org", "https://games.example.org/index.php", "games.example.org"},
    {"HostWithPort",
        "games.example.org:8080",
        "https://games.example.org:8080/index.php",
        "games.example.org"},
    {"HttpsScheme",
        "https://games.example.org",
        "https://games.example.org/index.php",
        "games.example.org"},
    {"HttpScheme", "http://localhost:8000", "http://localhost:8000/index.php", "localhost"},
    {"Ipv4Address", "192.0.2.7", "https://192.0.2.7/index.php", "192.0.2.7"},
    {"Ipv6Address", "[2001:db8::1]:443", "https://[2001:db8::1]:443/index.php", "[2001:db8::1]"},
    {"Empty", "", "", ""},
    {"Slash", "games.example.org/evil", "", ""},
    {"Backslash", "games.example.org\\evil", "", ""},
    {"Blank", "games example.org", "", ""},
    {"TrailingBlank", "games.example.org ", "", ""},
    {"User", "me@games.example.org", "", ""},
    {"OtherScheme", "javascript:alert(1)", "", ""},
    {"FileScheme", "file:///etc/passwd", "", ""},
    {"SchemeWithoutSlashes", "ftp:games.example.org", "", ""},
    {"SchemeOnly", "https://", "", ""},
    {"Query", "games.example.org?x=1", "", ""},
    {"Fragment", "games.example.org#top", "", ""},
    {"Percent", "games%2eexample.org", "", ""},
    {"PortZero", "games.example.org:0", "", ""},
    {"PortTooLarge", "games.example.org:65536", "", ""},
    {"PortNotANumber", "games.example.org:http", "", ""},
    {"TwoPorts", "games.example.org:80:81", "", ""},
    {"EmptyLabel", "games..example.org", "", ""},
    {"DashAtLabelEdge", "-games.example.org", "", ""},
    {"UnclosedBracket", "[2001:db8::1", "", ""},
    {"LineBreak", "games.example.org\nHost: other", "", ""},
};

class WebSiteAddressTest : public ::testing::TestWithParam<SiteRow>
{ };

TEST_P(WebSiteAddressTest, BuildsOnlyAddressesOnTheSite)
{
    const SiteRow& row = GetParam();
    const auto address = webSiteAddress(row.setting, "/index.php");
    const auto hostName = webSiteHostName(row.setting);
    if (row.address.empty()) {
        // The address is dereferenced only when the check fails, which is exactly when it has a
        // value.
        EXPECT_FALSE(address.has_value()) << *address;
        EXPECT_FALSE(hostName.has_value());
        EXPECT_FALSE(lobbyRemoveAddress(row.setting, "p", "192.0.2.1", 1).has_value());
    } else {
        // An empty optional never equals a string, so these comparisons also fail when a good
        // setting is refused.
        EXPECT_EQ(address, std::string(row.address));
        EXPECT_EQ(hostName, std::string(row.hostName));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WebSiteAddressTest, ::testing::ValuesIn(kSiteRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// The table's tests are registered under "Rows/WebSiteAddressTest", so the plain tests can share
// the suite name without a clash.
TEST(WebSiteAddressTest, PathMustStartAtTheRoot)
{
    EXPECT_FALSE(webSiteAddress("games.example.org", "index.php").has_value());
    EXPECT_FALSE(webSiteAddress("games.example.org", "").has_value());
}

TEST(WebSiteAddressTest, LobbyRemovalNamesItsScriptAndEncodesItsValues)
{
    // The script number is padded to two digits, 7 becoming "07". In the password the blank
    // becomes %20, & becomes %26 and = becomes %3D; left as they were, the last two would split it
    // into a further query parameter.
    EXPECT_EQ(lobbyRemoveAddress("games.example.org", "pass word&x=1", "192.0.2.1", 7),
        "https://games.example.org/ZEZadoziva/Cribbage-Live-07.php?xPass=pass%20word%26x%3D1"
        "&dowhat=Effacer&myip=192.0.2.1");
    // Empty values keep their keys in the query, and 10 needs no padding.
    EXPECT_EQ(lobbyRemoveAddress("games.example.org", "", "", 10),
        "https://games.example.org/ZEZadoziva/Cribbage-Live-10.php?xPass=&dowhat=Effacer&myip=");
    // Script numbers just outside the range, 0 and 11, give no address, whereas 10 above is still
    // accepted.
    EXPECT_FALSE(lobbyRemoveAddress("games.example.org", "p", "ip", 0).has_value());
    EXPECT_FALSE(lobbyRemoveAddress("games.example.org", "p", "ip", 11).has_value());
}

} // namespace
} // namespace corvandel::shell
