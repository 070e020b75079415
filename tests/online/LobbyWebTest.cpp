// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyWeb.h"

#include "LobbyPages.h"
#include "platform/Settings.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace corvandel::online {
namespace {

// Tests the sender without a network: pages stands in for the web and random hands out scripted
// draws. web is built from the other three members and so comes last.
class LobbyWebTest : public ::testing::Test
{
protected:
    LobbyWebTest()
    {
        settings.LobbyHost = "http://lobby.test";
        settings.LobbyPassValue = "KowT864208";
    }

    testing::LobbyPages pages;
    testing::ScriptedRandom random;
    platform::Settings settings;
    LobbyWeb web {pages, random, settings};
};

TEST_F(LobbyWebTest, EachRequestDrawsItsScriptAndKeepsThePage)
{
    pages.setPage(LobbyRequestKind::Lookup, "#PyrName1 Bob #PPPP1");
    // The roll of 10 becomes the 10 in Cribbage-Live-10.php.
    random.pushRoll(10, 10);
    std::string holder = "the last reply";
    EXPECT_TRUE(web.send(LookupRequest("10.0.0.5"), holder));
    EXPECT_EQ(holder, "#PyrName1 Bob #PPPP1");
    EXPECT_EQ(pages.requests(),
        std::vector<std::string> {"http://lobby.test/ZEZadoziva/Cribbage-Live-10.php"
                                  "?xPass=KowT864208&dowhat=Rqst&Requete=10.0.0.5"});
}

TEST_F(LobbyWebTest, ARequestOfTheSameKindCannotStartDuringTheWait)
{
    // Two rolls serve the two requests that go out, the outer list and the nested lookup. The
    // refused list has no roll scripted for it.
    random.pushRoll(1, 10);
    random.pushRoll(2, 10);
    pages.setPage(LobbyRequestKind::List, "list page");
    pages.setPage(LobbyRequestKind::Lookup, "lookup page");
    std::string nestedList = "untouched";
    std::string nestedLookup;
    // Starts as true, so the check below also fails if the nested send was not reached.
    bool nestedListSent = true;
    pages.setDuringFetch([&](const std::string& url) {
        if (testing::LobbyPages::kindOf(url) != LobbyRequestKind::List) {
            return;
        }
        pages.setDuringFetch(nullptr);
        nestedListSent = web.send(ListRequest({"Ann", "DESK", false, "0 / 0", ""}), nestedList);
        EXPECT_TRUE(web.send(LookupRequest("10.0.0.5"), nestedLookup));
    });
    std::string holder;
    EXPECT_TRUE(web.send(ListRequest({"Ann", "DESK", false, "0 / 0", ""}), holder));

    EXPECT_FALSE(nestedListSent);
    // A refused send leaves the caller's text alone.
    EXPECT_EQ(nestedList, "untouched");
    EXPECT_EQ(nestedLookup, "lookup page");
    EXPECT_EQ(holder, "list page");
    EXPECT_EQ(pages.count(LobbyRequestKind::List), 1);

    random.pushRoll(3, 10);
    EXPECT_TRUE(web.send(ListRequest({"Ann", "DESK", false, "0 / 0", ""}), holder))
        << "once the page came, the next request goes";
}

TEST_F(LobbyWebTest, OnlyTheRemovalIsSentAgainAfterAFailure)
{
    // No page is set, so the sends fail. The removal uses rolls 1 and 2, a fresh draw for its
    // second try, and the begin uses roll 3, which leaves none over. send still returns true: it
    // tells that the request was started, not that a page came.
    random.pushRoll(1, 10);
    random.pushRoll(2, 10);
    random.pushRoll(3, 10);
    std::string holder;
    EXPECT_TRUE(web.send(RemoveRequest("192.0.2.7"), holder));
    EXPECT_EQ(pages.count(LobbyRequestKind::Remove), 2);
    EXPECT_TRUE(web.send(BeginRequest({}), holder));
    EXPECT_EQ(pages.count(LobbyRequestKind::Begin), 1);
    EXPECT_EQ(random.left(), 0U);
}

} // namespace
} // namespace corvandel::online
