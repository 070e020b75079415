// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyScripts.h"

#include "support/LobbyNames.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace corvandel::lobbyserver {
namespace {

using namespace std::chrono_literals;

// Calls LobbyScripts::answer directly with a target, a caller's address and a time, so no socket
// or server is involved. A reply carries its values between an opening and a closing mark, such as
// "#PyrName1 Bob #PPPP1", and the tests search the body for these. They then look at the registry,
// since a request both answers and may add, refresh or remove its caller. The caller is known by
// the address passed to answer, not by anything in the query.
constexpr const char* kScript = "/ZEZadoziva/Cribbage-Live-04.php";
// The server under test is built with this value and the queries carry it, so tests about other
// matters get past the pass check.
constexpr const char* kPass = "KowT864208";

// Name and group go into the query as they are, so a caller must pass them already
// percent-encoded, as in "A%23B" for "A#B". The win and loss record decodes to "9 / 4".
std::string listQuery(const std::string& name, const std::string& group = "")
{
    return std::string(kScript) + "?xPass=" + kPass + "&PlyrName=" + name
        + "&cmpname=DESK&gamelength=121&winlose=9%20%2F%204&xgroup=" + group;
}

// The scripts work on the registry declared above them, so a test can check there what a request
// left behind.
class LobbyScriptsFixture : public ::testing::Test
{
protected:
    LobbyRegistry registry;
    LobbyScripts scripts {registry, kPass};
};

struct PathRow
{
    const char* name;
    const char* path;
    bool script;
};

// Exactly two digits from 01 to 10 are accepted, with the folder's letter case as written and
// nothing after ".php". "010" and "1" name no script even though their numbers are in range.
constexpr PathRow kPaths[] = {
    {"First", "/ZEZadoziva/Cribbage-Live-01.php", true},
    {"Tenth", "/ZEZadoziva/Cribbage-Live-10.php", true},
    {"Zero", "/ZEZadoziva/Cribbage-Live-00.php", false},
    {"Eleventh", "/ZEZadoziva/Cribbage-Live-11.php", false},
    {"OneDigit", "/ZEZadoziva/Cribbage-Live-1.php", false},
    {"ThreeDigits", "/ZEZadoziva/Cribbage-Live-010.php", false},
    {"OtherFolderCase", "/zezadoziva/Cribbage-Live-01.php", false},
    {"TrailingPath", "/ZEZadoziva/Cribbage-Live-01.php/x", false},
    {"Root", "/", false},
};

class LobbyScriptPathTest : public ::testing::TestWithParam<PathRow>
{ };

TEST_P(LobbyScriptPathTest, OnlyTheTenScriptsAnswer)
{
    EXPECT_EQ(LobbyScripts::isScriptPath(GetParam().path), GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyScriptPathTest, ::testing::ValuesIn(kPaths), [](const auto& i) {
        return std::string(i.param.name);
    });

// Bob is listed first, so Ann's request both registers her and shows him. She does not appear in
// her own list: with two players registered there is no second entry.
TEST_F(LobbyScriptsFixture, AListRegistersThePlayerAndShowsTheOthers)
{
    ASSERT_EQ(scripts.answer(listQuery("Bob"), "10.0.0.2", 1000ms).status, 200);
    const ScriptReply reply = scripts.answer(listQuery("Ann"), "10.0.0.1", 2000ms);
    EXPECT_EQ(reply.status, 200);
    EXPECT_NE(reply.body.find("#InsideDB Listed #OUINON"), std::string::npos);
    EXPECT_NE(reply.body.find("#InsideIP 10.0.0.1 #IPMYIP"), std::string::npos);
    EXPECT_NE(reply.body.find("#PyrName1 Bob #PPPP1"), std::string::npos);
    EXPECT_NE(reply.body.find("#CmpName1 DESK #CCCC1"), std::string::npos);
    EXPECT_NE(reply.body.find("#IPnumbr1 10.0.0.2 #IIII1"), std::string::npos);
    EXPECT_NE(reply.body.find("#WinLose1 9 / 4 #WWWW1"), std::string::npos);
    EXPECT_NE(reply.body.find("#Gametyp1 121 #GGGG1"), std::string::npos);
    EXPECT_EQ(reply.body.find("#PyrName2"), std::string::npos);
    EXPECT_EQ(registry.size(), 2U);
}

// The three callers are on different networks, so what refuses Ann is the limit of two players.
// She still gets status 200 and the list, with Cy before Bob because he was seen later.
TEST(LobbyScriptsTest, ANewcomerToAFullLobbyIsToldSoAndSeesThePlayersWaiting)
{
    // Only the number of players is set here; the other limits keep their defaults.
    LobbyRegistry full({.maxPlayers = 2});
    LobbyScripts scripts {full, kPass};
    ASSERT_EQ(scripts.answer(listQuery("Bob"), "10.0.0.2", 1000ms).status, 200);
    ASSERT_EQ(scripts.answer(listQuery("Cy"), "10.0.1.3", 2000ms).status, 200);

    const ScriptReply newcomer = scripts.answer(listQuery("Ann"), "10.0.2.1", 3000ms);
    EXPECT_EQ(newcomer.status, 200);
    // The value between the marks is empty for a caller that was not listed, hence the two spaces.
    EXPECT_NE(newcomer.body.find("#InsideDB  #OUINON"), std::string::npos) << newcomer.body;
    EXPECT_NE(newcomer.body.find("#LobbyFull Full #FFFF"), std::string::npos);
    EXPECT_NE(newcomer.body.find("#PyrName1 Cy #PPPP1"), std::string::npos);
    EXPECT_NE(newcomer.body.find("#PyrName2 Bob #PPPP2"), std::string::npos);
    EXPECT_EQ(full.size(), 2U);

    const ScriptReply listed = scripts.answer(listQuery("Bob"), "10.0.0.2", 4000ms);
    EXPECT_EQ(listed.body.find("#LobbyFull"), std::string::npos) << "a listed player may refresh";
    // The lobby is still full here, but the name decodes to "A#B" and is turned down for that.
    // Such a caller gets neither the full mark nor the list of players.
    const ScriptReply refused = scripts.answer(listQuery("A%23B"), "10.0.3.1", 5000ms);
    EXPECT_EQ(refused.body.find("#LobbyFull"), std::string::npos) << "refused for its name";
    EXPECT_EQ(refused.body.find("#PyrName1"), std::string::npos);
}

// Entry numbers are one character wide, 1 to 9 and then X. P1 entered at 1 ms and is the oldest,
// so it comes tenth; P2 comes ninth.
TEST_F(LobbyScriptsFixture, TheTenthEntryIsMarkedWithX)
{
    for (int i = 1; i <= 10; ++i) {
        ASSERT_EQ(scripts
                      .answer(listQuery("P" + std::to_string(i)),
                          "10.0.0." + std::to_string(i),
                          std::chrono::milliseconds(i))
                      .status,
            200);
    }
    const ScriptReply reply = scripts.answer(listQuery("Ann"), "10.0.1.1", 100ms);
    EXPECT_NE(reply.body.find("#PyrNameX P1 #PPPPX"), std::string::npos);
    EXPECT_NE(reply.body.find("#PyrName9 P2 #PPPP9"), std::string::npos);
    EXPECT_EQ(reply.body.find("#PyrName10"), std::string::npos);
}

// The name is first decoded from the query to A&B<" and then escaped for the page, so a player's
// name cannot add markup to another player's reply.
TEST_F(LobbyScriptsFixture, ValuesAreWrittenAsHtmlText)
{
    ASSERT_EQ(scripts.answer(listQuery("A%26B%3C%22"), "10.0.0.2", 0ms).status, 200);
    const ScriptReply reply = scripts.answer(listQuery("Ann"), "10.0.0.1", 1ms);
    EXPECT_NE(reply.body.find("#PyrName1 A&amp;B&lt;&quot; #PPPP1"), std::string::npos);
}

// The query part after the pass value, with one thing wrong in it.
struct RefusedRow
{
    const char* name;
    const char* query;
};

// Each row spoils a single value and leaves the others acceptable, so the refusal can be traced to
// it. The name of seventeen letters is one over the limit its row tests. %E2%80%AE is U+202E,
// %E2%81%A6 is U+2066 and %E2%80%AA is U+202A: characters that change the direction of text
// without showing themselves.
constexpr RefusedRow kRefused[] = {
    {"HashInName", "PlyrName=A%23B&cmpname=DESK&gamelength=121&winlose=0%20%2F%200&xgroup="},
    {"BarInName", "PlyrName=A%7CB&cmpname=DESK&gamelength=121&winlose=0%20%2F%200&xgroup="},
    {"ControlInName", "PlyrName=A%0AB&cmpname=DESK&gamelength=121&winlose=0%20%2F%200&xgroup="},
    {"SeventeenCharacters",
        "PlyrName=ABCDEFGHIJKLMNOPQ&cmpname=DESK&gamelength=121&winlose=0%20%2F%200&xgroup="},
    {"EmptyName", "PlyrName=&cmpname=DESK&gamelength=121&winlose=0%20%2F%200&xgroup="},
    {"NoComputer", "PlyrName=Ann&gamelength=121&winlose=0%20%2F%200&xgroup="},
    {"OtherGameLength", "PlyrName=Ann&cmpname=DESK&gamelength=60&winlose=0%20%2F%200&xgroup="},
    {"RecordWithoutSpaces", "PlyrName=Ann&cmpname=DESK&gamelength=61&winlose=0%2F0&xgroup="},
    {"HashInGroup", "PlyrName=Ann&cmpname=DESK&gamelength=61&winlose=0%20%2F%200&xgroup=%23"},
    {"RightToLeftOverrideInName",
        "PlyrName=%E2%80%AEnnA&cmpname=DESK&gamelength=121&winlose=0%20%2F%200&xgroup="},
    {"IsolateInComputer",
        "PlyrName=Ann&cmpname=DESK%E2%81%A6&gamelength=121&winlose=0%20%2F%200&xgroup="},
    {"EmbeddingInGroup",
        "PlyrName=Ann&cmpname=DESK&gamelength=61&winlose=0%20%2F%200&xgroup=%E2%80%AAClub"},
};

class LobbyScriptsRefusalTest : public LobbyScriptsFixture,
                                public ::testing::WithParamInterface<RefusedRow>
{ };

// A refusal is not an HTTP error: the status stays 200 and the caller still learns its address,
// but the listed mark is empty and the registry stays empty too.
TEST_P(LobbyScriptsRefusalTest, AValueTheGameCannotShowIsNotListed)
{
    const ScriptReply reply = scripts.answer(
        std::string(kScript) + "?xPass=" + kPass + "&" + GetParam().query, "10.0.0.1", 0ms);
    EXPECT_EQ(reply.status, 200);
    EXPECT_NE(reply.body.find("#InsideDB  #OUINON"), std::string::npos);
    EXPECT_NE(reply.body.find("#InsideIP 10.0.0.1 #IPMYIP"), std::string::npos);
    EXPECT_EQ(registry.size(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyScriptsRefusalTest, ::testing::ValuesIn(kRefused), [](const auto& info) {
        return std::string(info.param.name);
    });

// Every byte as "%" and two hexadecimal digits, letters too, as a query may carry them.
std::string percentEncoded(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        // Room for "%", two digits and the terminating null.
        char escape[4];
        // Without the cast, a byte such as C3 would be negative where char is signed and print as
        // FFFFFFC3; cut to the buffer, the escape would read "%FF" instead of "%C3".
        std::snprintf(escape, sizeof(escape), "%%%02X", static_cast<unsigned char>(c));
        encoded += escape;
    }
    return encoded;
}

// The rows come from a shared list in the support header, each with a text and whether a player of
// that name may be listed.
class InvisibleNameTest : public LobbyScriptsFixture,
                          public ::testing::WithParamInterface<testing::LobbyNameRow>
{ };

// The name is judged twice: by the reply to its owner and by what Ann sees a moment later. The
// text is sought as it stands, so a listed name containing "&", which the reply would write as
// "&amp;", would not match here.
TEST_P(InvisibleNameTest, OnlyANameThatShowsAndHidesNothingIsListed)
{
    const ScriptReply own =
        scripts.answer(listQuery(percentEncoded(GetParam().text)), "10.0.0.2", 0ms);
    EXPECT_EQ(own.body.find("#InsideDB Listed #OUINON") != std::string::npos, GetParam().listed);
    const ScriptReply other = scripts.answer(listQuery("Ann"), "10.0.0.1", 1ms);
    EXPECT_EQ(other.body.find("#PyrName1 " + std::string(GetParam().text) + " #PPPP1")
            != std::string::npos,
        GetParam().listed);
    // For a refused name this goes further than the check above: no first entry may appear at all,
    // not even with an altered text.
    EXPECT_EQ(other.body.find("#PyrName1") != std::string::npos, GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvisibleNameTest, ::testing::ValuesIn(testing::kLobbyNames), [](const auto& info) {
        return std::string(info.param.name);
    });

// The pass the server is built with, the one the request sends and the status that must follow.
struct PassRow
{
    const char* name;
    const char* serverPass;
    const char* sent; // nullptr: no xPass key at all
    int status;
};

// Only the exact value is accepted. The wrong one differs in its last character, the shorter one
// lacks that character and the longer one has one more, so neither a matching start nor a matching
// length is enough.
constexpr PassRow kPasses[] = {
    {"Right", "KowT864208", "KowT864208", 200},
    {"Wrong", "KowT864208", "KowT864209", 403},
    {"Shorter", "KowT864208", "KowT86420", 403},
    {"Longer", "KowT864208", "KowT8642080", 403},
    {"Missing", "KowT864208", nullptr, 403},
    {"NoneNeeded", "", nullptr, 200},
    {"NoneNeededAnyTaken", "", "whatever", 200},
};

class LobbyScriptsPassTest : public ::testing::TestWithParam<PassRow>
{ };

// The registry is checked as well as the status: a request turned away with 403 must not have
// listed its player first.
TEST_P(LobbyScriptsPassTest, ThePassValueGuardsEveryRequest)
{
    const PassRow& row = GetParam();
    LobbyRegistry registry;
    LobbyScripts scripts(registry, row.serverPass);
    std::string target = std::string(kScript) + "?";
    // A null pointer leaves the key out of the query altogether, which is not the same as sending
    // it empty.
    if (row.sent != nullptr) {
        target += std::string("xPass=") + row.sent + "&";
    }
    target += "PlyrName=Ann&cmpname=DESK&gamelength=61&winlose=0%20%2F%200&xgroup=";
    EXPECT_EQ(scripts.answer(target, "10.0.0.1", 0ms).status, row.status);
    EXPECT_EQ(registry.size(), row.status == 200 ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyScriptsPassTest, ::testing::ValuesIn(kPasses), [](const auto& i) {
        return std::string(i.param.name);
    });

// The address after "Requete=" is looked up whatever the player's group: Bob is in the Club and
// the query names none. An address nobody has registered, or a host name in its place, gives a
// reply without a first entry.
TEST_F(LobbyScriptsFixture, ALookupAnswersWithTheCallerAsFirstEntry)
{
    ASSERT_EQ(scripts.answer(listQuery("Bob", "Club"), "10.0.0.2", 0ms).status, 200);
    const std::string lookup = std::string(kScript) + "?xPass=" + kPass + "&dowhat=Rqst&Requete=";

    const ScriptReply found = scripts.answer(lookup + "10.0.0.2", "10.0.0.1", 1ms);
    EXPECT_NE(found.body.find("#PyrName1 Bob #PPPP1"), std::string::npos);
    EXPECT_NE(found.body.find("#Gametyp1 121 #GGGG1"), std::string::npos);

    EXPECT_EQ(scripts.answer(lookup + "10.0.0.3", "10.0.0.1", 1ms).body.find("#PyrName1"),
        std::string::npos);
    EXPECT_EQ(scripts.answer(lookup + "example.com", "10.0.0.1", 1ms).body.find("#PyrName1"),
        std::string::npos);
}

TEST_F(LobbyScriptsFixture, APlayerTakesOnlyItselfOffTheLobby)
{
    ASSERT_EQ(scripts.answer(listQuery("Ann"), "10.0.0.1", 0ms).status, 200);
    ASSERT_EQ(scripts.answer(listQuery("Bob"), "10.0.0.2", 0ms).status, 200);
    const std::string remove = std::string(kScript) + "?xPass=" + kPass + "&dowhat=Effacer&myip=";

    EXPECT_EQ(scripts.answer(remove + "10.0.0.2", "10.0.0.1", 1ms).status, 200);
    EXPECT_EQ(registry.size(), 2U);
    EXPECT_EQ(scripts.answer(remove + "10.0.0.1", "10.0.0.1", 1ms).status, 200);
    EXPECT_FALSE(registry.find("10.0.0.1", 1ms).has_value());
    EXPECT_TRUE(registry.find("10.0.0.2", 1ms).has_value());
}

// A request with "dowhat=Begin" carries the same player fields as a list request, yet it must take
// its caller off instead of listing it again.
TEST_F(LobbyScriptsFixture, AGameUnderWayTakesThePlayerOffTheList)
{
    ASSERT_EQ(scripts.answer(listQuery("Ann"), "10.0.0.1", 0ms).status, 200);
    const ScriptReply reply = scripts.answer(std::string(kScript) + "?xPass=" + kPass
            + "&dowhat=Begin&Iam=Client&Xoppo=10.0.0.2&PlyrName=Ann&cmpname=DESK&gamelength=121"
              "&winlose=0%20%2F%200&xgroup=&myip=10.0.0.1",
        "10.0.0.1",
        1ms);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(registry.size(), 0U);
}

TEST_F(LobbyScriptsFixture, SilentPlayersAreForgottenByTheSweepNotByRequests)
{
    // A registry with a limit of two minutes, so that the times below fall exactly on the limit
    // and then past it.
    LobbyRegistry shortLived(RegistryLimits {std::chrono::minutes(2), 100});
    LobbyScripts lobby(shortLived, kPass);
    ASSERT_EQ(lobby.answer(listQuery("Bob"), "10.0.0.2", 0ms).status, 200);
    ASSERT_EQ(lobby.answer(listQuery("Ann"), "10.0.0.1", std::chrono::minutes(2)).status, 200);
    // Bob has been silent for exactly two minutes, which the limit still allows, so the sweep
    // keeps both players.
    lobby.sweep(std::chrono::minutes(2));
    EXPECT_EQ(shortLived.size(), 2U);

    // At three minutes Bob is past the limit and missing from the list, though his entry is still
    // stored. Ann refreshes herself with this same request, so the sweep that follows removes him
    // alone.
    const ScriptReply list = lobby.answer(listQuery("Ann"), "10.0.0.1", std::chrono::minutes(3));
    EXPECT_EQ(list.body.find("#PyrName1"), std::string::npos) << "Bob was silent for three minutes";
    EXPECT_EQ(shortLived.size(), 2U) << "a request leaves the forgetting to the sweep";
    lobby.sweep(std::chrono::minutes(3));
    EXPECT_EQ(shortLived.size(), 1U);
}

// Three kinds of refusal: an unknown "dowhat" and a broken escape give 400, a path that is no
// script gives 404. The last two carry no valid pass and still do not get 403, so the path and the
// query's form are judged before the pass.
TEST_F(LobbyScriptsFixture, BadRequestsAreRefused)
{
    EXPECT_EQ(
        scripts.answer(std::string(kScript) + "?xPass=" + kPass + "&dowhat=Other", "10.0.0.1", 0ms)
            .status,
        400);
    EXPECT_EQ(scripts.answer(std::string(kScript) + "?xPass=%ZZ", "10.0.0.1", 0ms).status, 400);
    EXPECT_EQ(scripts.answer("/index.html", "10.0.0.1", 0ms).status, 404);
}

} // namespace
} // namespace corvandel::lobbyserver
