// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby's requests against a lobby server on loopback: the project's own, and a test server
// that answers with pages the test writes.

#include "LobbyRig.h"
#include "forms/Input.h"
#include "lobbyserver/LobbyHttpServer.h"
#include "platform/HttpPageText.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

namespace corvandel::online {
namespace {

using namespace std::chrono_literals;
using testing::LobbyRig;

// The server's scripts and the rig's settings both get this value; a test that wants a refusal
// changes the rig's copy.
constexpr const char* kPass = "TestPass12";
// Requests are compared as whole targets and the test server's replies are set under this path, so
// the scripted draws must come out at script 4.
constexpr const char* kScript = "/ZEZadoziva/Cribbage-Live-04.php";

// Runs the lobby window against the project's own lobby server over real loopback HTTP. A test can
// prepare the registry directly, drive the window through the rig, and then check the captions,
// the registry and the recorded request targets.
class LobbyServerFixture : public ::testing::Test
{
protected:
    LobbyServerFixture()
    {
        // Port 0 lets the system choose a free port, so the server must be listening before
        // server.port() is read below. A constructor cannot use the ASSERT macros, because they
        // return from the function, hence EXPECT.
        EXPECT_TRUE(server.listen("127.0.0.1", 0).ok());
        server.setOnRequest(
            [this](const std::string& target, const std::string&) { recorded.push_back(target); });
        rig.settings.LobbyHost = "http://127.0.0.1:" + std::to_string(server.port());
        rig.settings.LobbyPassValue = kPass;
        rig.open();
    }

    // Players already waiting, the first listed longest ago.
    void addWaiting(int count, const std::string& group = "")
    {
        for (int k = 1; k <= count; ++k) {
            const std::string n = std::to_string(k);
            ASSERT_TRUE(registry.enter(
                {"10.1.0." + n, "Player" + n, "PC" + n, k % 2 ? "61" : "121", n + " / 0", group},
                std::chrono::milliseconds(k)));
        }
    }

    // The order of these members matters: the scripts are built on the registry, the server on the
    // scripts, and the rig on the address of pageText. Members are built in the order of
    // declaration and destroyed in reverse.
    lobbyserver::LobbyRegistry registry;
    lobbyserver::LobbyScripts scripts {registry, kPass};
    lobbyserver::LobbyHttpServer server {scripts};
    std::vector<std::string> recorded;
    platform::HttpPageText pageText;
    LobbyRig rig {&pageText};
};

TEST_F(LobbyServerFixture, AnEmptyLobbyListsThePlayerAndWaits)
{
    // One search does two things: it enters Ann in the registry under the address the server sees,
    // and it brings back the list. She is not shown to herself, so the ten rows stay free.
    rig.findOpponents("Ann");

    EXPECT_EQ(rig.online.ListedFlag, "Listed");
    EXPECT_EQ(rig.state.MyIp, "127.0.0.1");
    EXPECT_EQ(rig.controls().LblNetWarning.caption(),
        "There are no Opponents to play a game of cribbage in this Group at the moment");
    EXPECT_EQ(rig.controls().LblNetInfo.caption(),
        "You are now listed as Opponent - Wait to be chosen or refresh list with button");
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(rig.controls().LblPickOpponent[k].caption(), "Unavailable");
        EXPECT_EQ(rig.state.OpponentIps[k], "");
    }
    // Being listed starts the wait for a caller, and the notify box is ticked to match.
    EXPECT_EQ(rig.link.listens, 1);
    EXPECT_EQ(rig.controls().Check1Aviser.value(), forms::CheckState::Checked);
    EXPECT_TRUE(rig.controls().LblGoOnline.enabled());
    EXPECT_EQ(registry.find("127.0.0.1", 0ms)->name, "Ann");
}

TEST_F(LobbyServerFixture, OneWaitingPlayerFillsTheFirstRow)
{
    addWaiting(1);
    rig.findOpponents("Ann");

    windows::FormClientLobby& lobby = rig.controls();
    EXPECT_EQ(lobby.LblPickOpponent[1].caption(), "Player1");
    EXPECT_EQ(lobby.LblPickOpponent[1].toolTipText(), "PC1");
    EXPECT_EQ(lobby.LblGameType[1].caption(), "61 Points");
    EXPECT_EQ(lobby.LblWinsLosses[1].caption(), "1 / 0");
    EXPECT_EQ(rig.state.OpponentIps[1], "10.1.0.1");
    // A row without a player shows the placeholder texts and holds an empty address.
    EXPECT_EQ(lobby.LblPickOpponent[2].caption(), "Unavailable");
    EXPECT_EQ(lobby.LblGameType[2].caption(), "0 Points");
    EXPECT_EQ(lobby.LblWinsLosses[2].caption(), "0 / 0");
    EXPECT_EQ(rig.state.OpponentIps[2], "");
    EXPECT_EQ(lobby.LblNetWarning.caption(),
        "Click an Opponent Name above to Request to play a cribbage game with him.");
    EXPECT_EQ(rig.state.HintStep, "Msg-1");
    EXPECT_TRUE(lobby.TimerMessageVar.running());
}

TEST_F(LobbyServerFixture, TenWaitingPlayersFillEveryRow)
{
    addWaiting(10);
    rig.findOpponents("Ann");
    // The order is the reverse of entry: row 1 shows Player10 and row 10 shows Player1, which is
    // 11 - k.
    for (int k = 1; k <= 10; ++k) {
        // The most recently seen first.
        EXPECT_EQ(rig.controls().LblPickOpponent[k].caption(), "Player" + std::to_string(11 - k));
        EXPECT_EQ(rig.state.OpponentIps[k], "10.1.0." + std::to_string(11 - k));
    }
}

TEST_F(LobbyServerFixture, ElevenWaitingPlayersShowTheTenMostRecent)
{
    addWaiting(11);
    rig.findOpponents("Ann");
    // With eleven waiting, Player11 down to Player2 take the ten rows, and Player1, seen longest
    // ago, drops out along with the address 10.1.0.1.
    EXPECT_EQ(rig.controls().LblPickOpponent[1].caption(), "Player11");
    EXPECT_EQ(rig.controls().LblPickOpponent[10].caption(), "Player2");
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NE(rig.state.OpponentIps[k], "10.1.0.1");
    }
}

TEST_F(LobbyServerFixture, PlayersOfAnotherGroupAreNotListed)
{
    addWaiting(3, "Club");
    ASSERT_TRUE(forms::click(rig.controls().LblGroupName));
    ASSERT_TRUE(forms::typeText(rig.controls().TxtGroupName, "Club"));
    rig.findOpponents("Ann");
    // Within the group the newest still comes first, so the first of the three to enter stands in
    // row 3.
    EXPECT_EQ(rig.controls().LblPickOpponent[3].caption(), "Player1");

    // The second search draws a script number again, so one more draw has to be scripted before
    // the click.
    rig.scriptDraws(1);
    ASSERT_TRUE(forms::click(rig.controls().LblGroupName));
    ASSERT_TRUE(forms::typeText(rig.controls().TxtGroupName, "tous"));
    ASSERT_TRUE(forms::click(rig.controls().LblGoOnline));
    EXPECT_EQ(rig.controls().LblPickOpponent[1].caption(), "Unavailable");
}

TEST_F(LobbyServerFixture, AWrongPassValueLeavesThePlayerUnlisted)
{
    // The rig is already open here. The change still counts, because the pass value is read from
    // the settings when a request is sent.
    rig.settings.LobbyPassValue = "WrongPass1";
    rig.findOpponents("Ann");

    // A refused request ends like a failed one: red status, no listening and nobody entered. The
    // button and the list are enabled again so that the player can retry.
    EXPECT_EQ(rig.online.ListedFlag, "");
    EXPECT_EQ(rig.controls().LblNetWarning.caption(),
        "Player Could Not Retrieve Online Opponents - Verify Internet Connection...");
    EXPECT_EQ(rig.controls().LblNetWarning.foreColor(), forms::rgb(255, 0, 0));
    EXPECT_EQ(rig.controls().Check1Aviser.value(), forms::CheckState::Unchecked);
    EXPECT_EQ(rig.link.listens, 0);
    EXPECT_TRUE(rig.controls().LblGoOnline.enabled());
    EXPECT_TRUE(rig.controls().FrameOpponents.enabled());
    EXPECT_EQ(registry.size(), 0U);
}

struct FullLobbyRow
{
    const char* name;
    bool french;
    const char* status;
};

constexpr FullLobbyRow kFullLobbyRows[] = {
    {"English", false, "The Lobby is Full - You are not Listed, Refresh the List in a few Minutes"},
    {"French",
        true,
        "Le Salon est Plein - Vous n'etes pas Inscrit, Rafraichir la Liste dans Quelques Minutes"},
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class FullLobbyTest : public LobbyServerFixture, public ::testing::WithParamInterface<FullLobbyRow>
{ };

// The lobby's share for the player's network is taken, by players the newcomer can see.
TEST_P(FullLobbyTest, ANewcomerSeesWhoWaitsAndIsToldTheLobbyIsFull)
{
    for (int k = 1; k <= 32; ++k) {
        const std::string n = std::to_string(k);
        ASSERT_TRUE(registry.enter(
            {"127.0.0." + std::to_string(k + 1), "Player" + n, "PC" + n, "121", n + " / 0", ""},
            std::chrono::milliseconds(k)));
    }
    rig.needs.french = GetParam().french;
    rig.findOpponents("Ann");

    EXPECT_EQ(rig.online.ListedFlag, "");
    EXPECT_EQ(rig.controls().LblNetWarning.caption(), GetParam().status);
    EXPECT_EQ(rig.controls().LblNetWarning.foreColor(), forms::rgb(255, 0, 0));
    // The list still arrives, newest first, so ten rows run from Player32 down to Player23.
    EXPECT_EQ(rig.controls().LblPickOpponent[1].caption(), "Player32");
    EXPECT_EQ(rig.controls().LblWinsLosses[1].caption(), "32 / 0");
    EXPECT_EQ(rig.controls().LblPickOpponent[10].caption(), "Player23");
    // The names are there to read, but the addresses are held back, since a player who is not
    // listed cannot ask anyone for a game.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(rig.state.OpponentIps[k], "") << "row " << k << " cannot be asked";
    }
    EXPECT_EQ(rig.controls().Check1Aviser.value(), forms::CheckState::Unchecked);
    EXPECT_EQ(rig.link.listens, 0);
    EXPECT_TRUE(rig.controls().LblGoOnline.enabled());
    // The count stays at 32: the newcomer was not entered, and no waiting player was pushed out to
    // make room.
    EXPECT_EQ(registry.size(), 32U);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FullLobbyTest, ::testing::ValuesIn(kFullLobbyRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(LobbyServerFixture, TheListRequestArrivesInOrderAndEncoded)
{
    // speedGame turns into gamelength=61 and the two win counts into the record 9 / 4, the
    // player's own wins first.
    rig.needs.speedGame = true;
    rig.needs.playerWins = 9;
    rig.needs.computerWins = 4;
    ASSERT_TRUE(forms::click(rig.controls().LblGroupName));
    ASSERT_TRUE(forms::typeText(rig.controls().TxtGroupName, "Les Amis+"));
    rig.findOpponents("Ann&Bob Smithson");

    // A failed ASSERT stops the test here, before recorded[0] could read an empty vector.
    ASSERT_EQ(recorded.size(), 1U);
    EXPECT_EQ(recorded[0],
        std::string(kScript) + "?xPass=" + kPass
            + "&PlyrName=Ann%26Bob%20Smithson&cmpname=DESK&gamelength=61&winlose=9%20%2F%204"
              "&xgroup=Les%20Amis%2B");
    // The registry holds the decoded values, so %26, %20 and %2B have become &, space and + again.
    // This checks the server's half of the round trip.
    const auto listed = registry.find("127.0.0.1", 0ms);
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->name, "Ann&Bob Smithson");
    EXPECT_EQ(listed->group, "Les Amis+");
    EXPECT_EQ(listed->record, "9 / 4");
    EXPECT_EQ(listed->gameLength, "61");
}

// Follows one player through the four requests in the order a game causes them: list, lookup of
// the caller, begin, remove. The later steps depend on the first, which enters Ann and starts the
// listening.
TEST_F(LobbyServerFixture, TheLookupTheBeginAndTheRemovalArriveInOrder)
{
    rig.findOpponents("Ann");
    ASSERT_EQ(rig.link.listens, 1);

    // A request from this machine: the lookup finds the player listed here.
    ASSERT_TRUE(rig.link.acceptFrom("127.0.0.1"));
    rig.scriptDraws(1);
    rig.lobby.agreement().onConnectionRequest("127.0.0.1");
    ASSERT_TRUE(rig.controls().FrameRequest.visible());
    // The caller has the same loopback address as Ann, so the lookup answers with her own entry.
    EXPECT_EQ(rig.controls().LblRqstName.caption(), "Ann");
    EXPECT_EQ(recorded.back(),
        std::string(kScript) + "?xPass=" + kPass + "&dowhat=Rqst&Requete=127.0.0.1");

    // The roles are set by hand, as no second player is there to agree on them. MyRole is what the
    // begin request sends as Iam.
    rig.online.MyRole = "Server";
    rig.online.OpponentRole = "Client";
    rig.scriptDraws(1);
    rig.lobby.agreement().LblBeginNow_Click();
    EXPECT_EQ(recorded.back(),
        std::string(kScript) + "?xPass=" + kPass
            + "&dowhat=Begin&Iam=Server&Xoppo=127.0.0.1&PlyrName=Ann&cmpname=DESK&gamelength=121"
              "&winlose=0%20%2F%200&xgroup=&myip=127.0.0.1");
    EXPECT_EQ(registry.size(), 0U) << "a game under way takes the player off the list";

    // The begin request has already emptied the registry, so what counts here is the form of the
    // removal and that it still goes out.
    rig.scriptDraws(1);
    rig.lobby.agreement().sendRemoveRequest();
    EXPECT_EQ(recorded.back(),
        std::string(kScript) + "?xPass=" + kPass + "&dowhat=Effacer&myip=127.0.0.1");
}

TEST_F(LobbyServerFixture, ValuesComeBackAsTheyWereTyped)
{
    // The name holds characters with a meaning in HTML. It comes back intact only if the server
    // escapes them in its page and the client turns them back into text.
    ASSERT_TRUE(registry.enter({"10.1.0.1", "<Zoé & \"Lu\">", "PC", "121", "0 / 0", ""}, 0ms));
    rig.findOpponents("Ann");
    EXPECT_EQ(rig.controls().LblPickOpponent[1].caption(), "<Zoé & \"Lu\">");
}

// Pages written by the test, wrapped in HTML as a web server would send them.
class LobbyPagesFixture : public ::testing::Test
{
protected:
    LobbyPagesFixture()
    {
        // The pass value is left as the rig has it, which is why the lookup further down expects
        // KowT864208 and not kPass.
        rig.settings.LobbyHost = "http://127.0.0.1:" + std::to_string(web.port());
        rig.open();
    }

    // The reply belongs to the script path, whatever the query asks. A test that goes on from the
    // list to a lookup must replace the page in between.
    void listAnswers(const std::string& body)
    {
        web.setReply(kScript, {200, "<html><body><p>" + body + "</p></body></html>"});
    }

    testing::TestHttpServer web;
    // Declared before the rig, which is given its address.
    platform::HttpPageText pageText;
    LobbyRig rig {&pageText};
};

TEST_F(LobbyPagesFixture, EntitiesAreReadAsText)
{
    // A value stands between its opening marker and its closing one, as in #PyrName1 ... #PPPP1.
    // Entities become characters, so &#33; reads as an exclamation mark, and the tags around 61
    // vanish.
    listAnswers("#InsideDB Listed #OUINON<br>#InsideIP 192.0.2.7 #IPMYIP<br>"
                "#PyrName1 Tom &amp; Jerry&#33; #PPPP1<br>#IPnumbr1 10.0.0.5 #IIII1<br>"
                "#Gametyp1 <b>61</b> #GGGG1");
    rig.findOpponents("Ann");
    EXPECT_EQ(rig.controls().LblPickOpponent[1].caption(), "Tom & Jerry!");
    EXPECT_EQ(rig.controls().LblGameType[1].caption(), "61 Points");
    EXPECT_EQ(rig.state.MyIp, "192.0.2.7");
}

TEST_F(LobbyPagesFixture, AMissingListedMarkerCountsAsNotListed)
{
    // The word and its closing marker are there, but #InsideDB is not, so the flag stays empty.
    // The page then counts as a failure as a whole, and Bob is not shown either.
    listAnswers("Listed #OUINON<br>#InsideIP 192.0.2.7 #IPMYIP<br>#PyrName1 Bob #PPPP1");
    rig.findOpponents("Ann");
    EXPECT_EQ(rig.online.ListedFlag, "");
    EXPECT_EQ(rig.controls().LblPickOpponent[1].caption(), "Unavailable");
    EXPECT_EQ(rig.controls().LblNetWarning.foreColor(), forms::rgb(255, 0, 0));
    EXPECT_EQ(rig.link.listens, 0);
}

TEST_F(LobbyPagesFixture, AnAddressWithoutANameCanStillBeAsked)
{
    // The row has an address and a game length but no name. Its caption and the status line go by
    // the missing name, while the click goes by the stored address and connects.
    listAnswers("#InsideDB Listed #OUINON<br>#InsideIP 192.0.2.7 #IPMYIP<br>"
                "#IPnumbr1 10.0.0.5 #IIII1<br>#Gametyp1 121 #GGGG1");
    rig.findOpponents("Ann");
    EXPECT_EQ(rig.controls().LblPickOpponent[1].caption(), "Unavailable");
    EXPECT_EQ(rig.controls().LblGameType[1].caption(), "121 Points");
    EXPECT_EQ(rig.controls().LblNetWarning.caption(),
        "There are no Opponents to play a game of cribbage in this Group at the moment");

    ASSERT_TRUE(forms::click(rig.controls().LblPickOpponent[1]));
    EXPECT_EQ(rig.link.connects, std::vector<std::string> {"10.0.0.5"});
}

TEST_F(LobbyPagesFixture, ALookupMissingAFieldDropsTheCaller)
{
    listAnswers("#InsideDB Listed #OUINON<br>#InsideIP 192.0.2.7 #IPMYIP");
    rig.findOpponents("Ann");
    // Name, computer, address and record are present, but the game length between #Gametyp1 and
    // #GGGG1 is left out. One absent field is enough to refuse the caller.
    web.setReply(kScript,
        {200,
            "<html><body>#PyrName1 Bob #PPPP1 #CmpName1 BOBPC #CCCC1 #IPnumbr1 10.0.0.9 #IIII1 "
            "#WinLose1 3 / 2 #WWWW1</body></html>"});
    ASSERT_TRUE(rig.link.acceptFrom("10.0.0.9"));
    rig.scriptDraws(1);
    rig.lobby.agreement().onConnectionRequest("10.0.0.9");

    EXPECT_FALSE(rig.controls().FrameRequest.visible());
    EXPECT_EQ(rig.online.OpponentName, "");
    // The first listen came from being listed, the second from dropping this caller, so the player
    // can be asked again.
    EXPECT_EQ(rig.link.listens, 2) << "listening again drops the caller";
    EXPECT_EQ(web.requests().back(),
        std::string(kScript) + "?xPass=KowT864208&dowhat=Rqst&Requete=10.0.0.9");
}

TEST_F(LobbyPagesFixture, AnErrorPageCountsAsNotListedWhateverItSays)
{
    // The body alone would read as listed, so this shows that the 500 status decides before the
    // text is looked at.
    web.setReply(kScript, {500, "<html><body>#InsideDB Listed #OUINON</body></html>"});
    rig.findOpponents("Ann");
    EXPECT_EQ(rig.online.ListedFlag, "");
    EXPECT_TRUE(rig.controls().LblGoOnline.enabled());
}

} // namespace
} // namespace corvandel::online
