// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyRequests.h"

#include "platform/Settings.h"

#include <gtest/gtest.h>

namespace corvandel::online {
namespace {

// One percentEncoded case: the raw text, the exact text expected from it, and a name that becomes
// part of the generated test name.
struct EncodingRow
{
    const char* name;
    const char* value;
    const char* encoded;
};

// Letters, digits and - . _ ~ pass unchanged, and other bytes become % and two upper-case hex
// digits. In "9 / 4?" the spaces become %20, the slash %2F and the question mark %3F. An accented
// letter is encoded byte by byte, so the two UTF-8 bytes C3 A9 give %C3%A9.
constexpr EncodingRow kEncodings[] = {
    {"Unreserved", "Az09-._~", "Az09-._~"},
    {"Space", "Ann Lee", "Ann%20Lee"},
    {"Ampersand", "Tom&Jerry", "Tom%26Jerry"},
    {"HashEqualsPlus", "#=+", "%23%3D%2B"},
    {"SlashAndQuestion", "9 / 4?", "9%20%2F%204%3F"},
    {"AccentAsUtf8", "\xC3\xA9", "%C3%A9"},
    {"Percent", "100%", "100%25"},
    {"Empty", "", ""},
};

class PercentEncodingTest : public ::testing::TestWithParam<EncodingRow>
{ };

TEST_P(PercentEncodingTest, EncodesEveryReservedByte)
{
    EXPECT_EQ(percentEncoded(GetParam().value), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PercentEncodingTest, ::testing::ValuesIn(kEncodings), [](const auto& i) {
        // GoogleTest accepts letters, digits and underscores in these names and wants them unique
        // within the suite, so a new row's name must keep to that.
        return std::string(i.param.name);
    });

TEST(LobbyRequestsTest, EachRequestSendsItsKeysInOrderAfterThePassValue)
{
    const std::string base = "https://lobby.example";
    // The script number is padded to two digits, so 3 gives 03 while 10 stays 10. The true flag
    // becomes gamelength=61, and an empty group still sends its key, as a bare xgroup= at the end.
    EXPECT_EQ(lobbyUrl(base,
                  3,
                  "KowT864208",
                  ListRequest({"Tom & Jerry", "DESK", true, WinLossText(9, 4), ""})),
        "https://lobby.example/ZEZadoziva/Cribbage-Live-03.php?xPass=KowT864208"
        "&PlyrName=Tom%20%26%20Jerry&cmpname=DESK&gamelength=61&winlose=9%20%2F%204&xgroup=");
    EXPECT_EQ(lobbyUrl(base, 10, "KowT864208", LookupRequest("10.0.0.5")),
        "https://lobby.example/ZEZadoziva/Cribbage-Live-10.php?xPass=KowT864208"
        "&dowhat=Rqst&Requete=10.0.0.5");
    EXPECT_EQ(lobbyUrl(base,
                  1,
                  "KowT864208",
                  BeginRequest(
                      {"Client", "10.0.0.5", "Ann", "DESK", "121", "0 / 0", "Club", "192.0.2.7"})),
        "https://lobby.example/ZEZadoziva/Cribbage-Live-01.php?xPass=KowT864208"
        "&dowhat=Begin&Iam=Client&Xoppo=10.0.0.5&PlyrName=Ann&cmpname=DESK&gamelength=121"
        "&winlose=0%20%2F%200&xgroup=Club&myip=192.0.2.7");
    EXPECT_EQ(lobbyUrl(base, 7, "KowT864208", RemoveRequest("192.0.2.7")),
        "https://lobby.example/ZEZadoziva/Cribbage-Live-07.php?xPass=KowT864208"
        "&dowhat=Effacer&myip=192.0.2.7");
}

TEST(LobbyRequestsTest, ThePassValueIsEncodedToo)
{
    // Left as it is, the & in this value would end xPass early and begin a new key.
    EXPECT_EQ(lobbyUrl("http://h", 2, "a&b c", RemoveRequest("")),
        "http://h/ZEZadoziva/Cribbage-Live-02.php?xPass=a%26b%20c&dowhat=Effacer&myip=");
}

TEST(LobbyRequestsTest, TheRecordPutsOwnWinsFirst)
{
    EXPECT_EQ(WinLossText(0, 0), "0 / 0");
    EXPECT_EQ(WinLossText(9, 4), "9 / 4");
}

struct BaseRow
{
    const char* name;
    const char* webSiteHost;
    const char* lobbyHost;
    const char* base;
};

constexpr BaseRow kBases[] = {
    {"TheWebSiteOverHttps", "www.example.net", "", "https://www.example.net"},
    {"ALobbyHostOverHttps",
        "www.example.net",
        "lobby.example.org:8443",
        "https://lobby.example.org:8443"},
    {"ALobbyOnOwnNetwork",
        "www.example.net",
        "http://192.168.1.20:8080",
        "http://192.168.1.20:8080"},
    {"AnExplicitHttpsLobby",
        "www.example.net",
        "https://lobby.example.org",
        "https://lobby.example.org"},
};

class LobbyBaseUrlTest : public ::testing::TestWithParam<BaseRow>
{ };

TEST_P(LobbyBaseUrlTest, UsesHttpsUnlessTheHostSaysHttp)
{
    platform::Settings settings;
    settings.WebSiteHost = GetParam().webSiteHost;
    settings.LobbyHost = GetParam().lobbyHost;
    EXPECT_EQ(lobbyBaseUrl(settings), GetParam().base);
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbyBaseUrlTest, ::testing::ValuesIn(kBases), [](const auto& i) {
    return std::string(i.param.name);
});

} // namespace
} // namespace corvandel::online
