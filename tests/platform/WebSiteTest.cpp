// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WebSite.h"

#include <gtest/gtest.h>

namespace corvandel::platform {
namespace {

struct AddressRow
{
    const char* name;
    const char* WebSiteHost;
    const char* url; // of "/a.html?x=1"
    const char* host;
};

constexpr AddressRow kAddressRows[] = {
    {"PlainHostIsReachedOverHttps",
        "www.example.net",
        "https://www.example.net/a.html?x=1",
        "www.example.net"},
    {"HostWithPortKeepsItsPort",
        "www.example.net:8443",
        "https://www.example.net:8443/a.html?x=1",
        "www.example.net"},
    {"HttpSchemeInTheSettingIsKept",
        "http://127.0.0.1:8080",
        "http://127.0.0.1:8080/a.html?x=1",
        "127.0.0.1"},
    {"HttpsSchemeInTheSettingIsKept",
        "https://www.example.net",
        "https://www.example.net/a.html?x=1",
        "www.example.net"},
    {"Ipv6HostKeepsItsBrackets", "[::1]:8080", "https://[::1]:8080/a.html?x=1", "[::1]"},
};

class WebSiteAddressTest : public ::testing::TestWithParam<AddressRow>
{ };

TEST_P(WebSiteAddressTest, BuildsTheAddressAndNamesTheHost)
{
    const AddressRow& row = GetParam();
    EXPECT_TRUE(isWebSiteHost(row.WebSiteHost));
    EXPECT_EQ(webSiteUrl(row.WebSiteHost, "/a.html?x=1"), row.url);
    EXPECT_EQ(urlHost(row.WebSiteHost), row.host);
    EXPECT_EQ(urlHost(row.url), row.host);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WebSiteAddressTest, ::testing::ValuesIn(kAddressRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(WebSiteTest, RefusesSettingsThatWouldChangeTheAddress)
{
    for (const char* bad : {"",
             "http://",
             "evil.example/x",
             "me@evil.example",
             "evil.example?x=1",
             "file:///etc/passwd",
             "ftp://evil.example",
             "javascript:alert(1)",
             "evil.example#top",
             "evil example"}) {
        EXPECT_FALSE(isWebSiteHost(bad)) << bad;
    }
}

TEST(WebSiteTest, HostOfAnAddressSkipsTheUserPart)
{
    EXPECT_EQ(urlHost("https://me:secret@www.example.net:81/x"), "www.example.net");
}

} // namespace
} // namespace corvandel::platform
