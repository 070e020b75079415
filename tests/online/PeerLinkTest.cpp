// SPDX-License-Identifier: GPL-3.0-or-later
// The two link ends: listening, accepting, connecting, sending with the hidden logs, the error
// events, and the close handlers with their lost-link rule.

#include "online/PeerLink.h"

#include "rig/OnlineRig.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using online::LinkRole;
using std::chrono::milliseconds;

// Runs one link end at a time over a fake socket and checks how it reacts to errors, closes,
// unreadable texts and its own sends. A test connects the rig, may begin an online game, and then
// calls the link or makes the socket fail, close or deliver text. The outcome is read from the
// socket state, the LinkState word in the mailbox, the lobby's recorded calls and the end's log.
// Whether a game has been agreed decides the result: with one the lost-link rule applies, while an
// unagreed caller is just dropped.
bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size()
        && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Each link end keeps its own log; choosing it by the rig's role lets the tests that run for both
// roles share their checks.
const std::string& logOf(OnlineRig& rig)
{
    return rig.role == LinkRole::Client ? rig.online.link().txtLogClient()
                                        : rig.online.link().txtLogServer();
}

// A link role with the LinkState word that a lost link leaves for it. The hidden lobby is opened
// with the same word.
struct RoleRow
{
    const char* name;
    LinkRole role;
    const char* lostWord;
};

constexpr RoleRow kRoleRows[] {
    {"Client", LinkRole::Client, "Connection-Lost-Tell-Client"},
    {"Server", LinkRole::Server, "Connection-Lost-Tell-Server"},
};

class LostLinkTest : public ::testing::TestWithParam<RoleRow>
{ };

TEST_P(LostLinkTest, AnErrorDuringAGameWithTheLobbyHiddenOpensTheLobbyOnTheLostLink)
{
    OnlineRig rig(3, GetParam().role);
    rig.connect();
    rig.beginOnlineGame();
    rig.ownEnd().fail(104, "Connection reset by peer");
    EXPECT_EQ(rig.mailbox.LinkState, GetParam().lostWord);
    EXPECT_EQ(rig.lobby.openings, std::vector<std::string> {GetParam().lostWord});
    EXPECT_EQ(rig.lobby.notifyTag, "");
    // The error line is written before the link closes, so the Disconnected line has to be the
    // last one in the log.
    EXPECT_NE(logOf(rig).find("Socket Error 104: Connection reset by peer\r\n"), std::string::npos);
    EXPECT_TRUE(endsWith(logOf(rig), "*** Disconnected\r\n"));
}

TEST_P(LostLinkTest, AQuietCloseOnlyClosesAndLogs)
{
    OnlineRig rig(3, GetParam().role);
    rig.connect();
    rig.beginOnlineGame();
    // The game is running just as in the error test, but a quiet close skips the lost-link rule:
    // no lobby, no panel and an unchanged LinkState. The log line is still written.
    rig.online.link().close(GetParam().role, online::CloseKind::Quiet);
    EXPECT_EQ(rig.ownEnd().state(), platform::PeerSocketState::Closed);
    EXPECT_TRUE(rig.lobby.openings.empty());
    EXPECT_TRUE(rig.lobby.panels.empty());
    EXPECT_EQ(rig.mailbox.LinkState, "");
    EXPECT_TRUE(endsWith(logOf(rig), "*** Disconnected\r\n"));
}

TEST_P(LostLinkTest, AClosingPeerDuringAGameWithTheLobbyShownCancelsInThePanel)
{
    OnlineRig rig(3, GetParam().role);
    rig.connect();
    rig.beginOnlineGame();
    // With the lobby already on screen there is nothing to open, so the panel is shown in it and
    // LinkState goes straight to Connection-Lost, without the role's own word.
    rig.lobby.visible = true;
    rig.ownEnd().peerCloses();
    EXPECT_EQ(
        rig.lobby.panels, std::vector<online::LostLinkPanel> {online::LostLinkPanel::GameCanceled});
    EXPECT_EQ(rig.mailbox.LinkState, "Connection-Lost");
    EXPECT_TRUE(rig.lobby.openings.empty());
}

TEST_P(LostLinkTest, APeerThatKeepsSendingWhatCannotBeReadIsALostLink)
{
    OnlineRig rig(3, GetParam().role);
    rig.connect();
    rig.beginOnlineGame();
    // Three failures in a row lose the link, whatever kind of message each one was. After the
    // first two the end is still connected; the third closes it.
    rig.arrive("Card-Played|9");
    rig.arrive("Discards|4|4");
    EXPECT_EQ(rig.ownEnd().state(), platform::PeerSocketState::Connected);
    rig.arrive("Start-Card|9");
    EXPECT_EQ(rig.ownEnd().state(), platform::PeerSocketState::Closed);
    EXPECT_EQ(rig.lobby.openings, std::vector<std::string> {GetParam().lostWord});
    EXPECT_TRUE(rig.takeSentMessages().empty()) << "nothing unreadable is answered";
}

TEST_P(LostLinkTest, NothingMoreIsReadOnceTheLinkIsLost)
{
    OnlineRig rig(3, GetParam().role);
    rig.connect();
    rig.beginOnlineGame();
    // Four messages arrive in one text. The first three use up the allowed failures, so reading
    // has to stop in the middle of the text, before the fourth.
    rig.arrive("Card-Played|9Card-Played|9Card-Played|9Card-Played|1");
    EXPECT_EQ(rig.ownEnd().abortCount(), 1);
    EXPECT_TRUE(rig.takeSent().empty()) << "the card after the third failure is not read";
    EXPECT_EQ(rig.lobby.openings, std::vector<std::string> {GetParam().lostWord});
}

TEST_P(LostLinkTest, ACancelInTheHandlerThatLostTheLinkShowsNoLostLink)
{
    OnlineRig rig(3, GetParam().role);
    rig.connect();
    rig.beginOnlineGame();
    // Both calls run inside one handler. The failure must not open the lobby at once but wait for
    // the handler to finish, because the cancel that follows takes away the reason to show it.
    rig.desktop.runHandler([&rig] {
        rig.online.link().peerFailed(rig.role, "a card the table cannot play", true);
        rig.engine.LblCancelGame_Click();
    });
    EXPECT_EQ(rig.ownEnd().state(), platform::PeerSocketState::Closed);
    EXPECT_TRUE(rig.lobby.openings.empty());
    EXPECT_TRUE(rig.lobby.panels.empty());
    EXPECT_EQ(rig.mailbox.LinkState, "");
}

TEST_P(LostLinkTest, AGoodMessageBetweenFailuresStartsTheCountAgain)
{
    OnlineRig rig(3, GetParam().role);
    rig.connect();
    rig.beginOnlineGame();
    // Each round has two failures and then a good message. That makes six failures in all but
    // never three in a row, so the link holds.
    for (int round = 0; round < 3; ++round) {
        rig.arrive("Card-Played|9");
        rig.arrive("Card-Played|0");
        rig.arrive("Request|Let Us Begin Game Now");
    }
    EXPECT_EQ(rig.ownEnd().state(), platform::PeerSocketState::Connected);
}

TEST_P(LostLinkTest, RepeatsOfAMessageThatFailedAreNoGoodMessages)
{
    OnlineRig rig(3, GetParam().role);
    rig.connect();
    rig.beginOnlineGame();
    // Nothing was sent: each answer is one to nothing.
    for (int time = 0; time < 3; ++time) {
        // The same text fails three times. A repeat must count as a failure again; if it passed as
        // a known message it would reset the count and the link would never close.
        rig.arrive("RECUE|Confirmation");
    }
    EXPECT_EQ(rig.ownEnd().state(), platform::PeerSocketState::Closed);
}

INSTANTIATE_TEST_SUITE_P(PeerLinkTest,
    LostLinkTest,
    ::testing::ValuesIn(kRoleRows),
    [](const ::testing::TestParamInfo<RoleRow>& info) { return std::string(info.param.name); });

// A caller on the listening end before any game is agreed with it.
enum class CallerAct
{
    SendsJunk,
    // These are well formed, but out of place until a game is agreed.
    SendsGameMessages,
    Leaves,
    LinkFails,
    // Sends confirmations although this end has sent nothing to confirm.
    AnswersNothing,
};

struct UnagreedCallerRow
{
    const char* name;
    CallerAct act;
};

constexpr UnagreedCallerRow kUnagreedCallerRows[] {
    {"SendsJunk", CallerAct::SendsJunk},
    {"SendsGameMessages", CallerAct::SendsGameMessages},
    {"Leaves", CallerAct::Leaves},
    {"LinkFails", CallerAct::LinkFails},
    {"AnswersNothing", CallerAct::AnswersNothing},
};

class UnagreedCallerTest : public ::testing::TestWithParam<UnagreedCallerRow>
{ };

TEST_P(UnagreedCallerTest, IsDroppedWithoutTheLostLinkRule)
{
    OnlineRig rig(3, LinkRole::Server);
    rig.lobby.visible = true;
    // The lobby is on screen with its request panel open, a state in which a closing peer can
    // bring up the lost-link panel. That gives the check for no panel its meaning.
    rig.lobby.requestPanel = true;
    rig.connect();
    // Three is the number of failures that ends a link, so one call takes the caller exactly to
    // the limit.
    const auto threeTimes = [&rig](const std::string& text) {
        for (int time = 0; time < 3; ++time) {
            rig.arrive(text);
        }
    };
    switch (GetParam().act) {
    case CallerAct::SendsJunk:
        threeTimes("%%$$ not a message $$%%");
        break;
    case CallerAct::SendsGameMessages:
        threeTimes("Card-Played|2");
        break;
    case CallerAct::Leaves:
        rig.serverSocket.peerCloses();
        break;
    case CallerAct::LinkFails:
        rig.serverSocket.fail(104, "Connection reset by peer");
        break;
    case CallerAct::AnswersNothing:
        threeTimes("RECUE|Confirmation");
        break;
    }
    EXPECT_EQ(rig.serverSocket.state(), platform::PeerSocketState::Closed);
    // Whatever the caller did, the outcome is the same: one drop reported to the lobby, a closed
    // socket and an untouched LinkState.
    EXPECT_EQ(rig.lobby.callersDropped, 1);
    EXPECT_TRUE(rig.lobby.panels.empty()) << "no lost-link panel";
    EXPECT_TRUE(rig.lobby.openings.empty());
    EXPECT_EQ(rig.mailbox.LinkState, "");
    EXPECT_TRUE(rig.takeSent().empty()) << "nothing is answered before a game is agreed";
    EXPECT_NE(rig.online.link().txtLogServer().find("Dropped : "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(PeerLinkTest,
    UnagreedCallerTest,
    ::testing::ValuesIn(kUnagreedCallerRows),
    [](const ::testing::TestParamInfo<UnagreedCallerRow>& info) {
        return std::string(info.param.name);
    });

TEST(PeerLinkTest, ACallerThatDoesNotBeginSoonAfterTheAcceptanceIsDropped)
{
    OnlineRig rig(3, LinkRole::Server);
    rig.connect();
    // No deadline runs before the acceptance: a minute of silence leaves the caller connected.
    rig.advance(milliseconds {60000});
    EXPECT_EQ(rig.serverSocket.state(), platform::PeerSocketState::Connected)
        << "the player takes the time to answer";
    // Set before the send, because sending is what acts on the answer in ServerInbox, and here
    // that starts the caller's deadline.
    rig.mailbox.ServerInbox = "Accepted";
    rig.online.link().send(
        LinkRole::Server, "Request|Request 61 Point Game Accepted|Ann|1 / 2|10.0.0.1|DESK");
    // A person has a minute and a half to press PLAY NOW.
    rig.advance(milliseconds {89000});
    EXPECT_EQ(rig.serverSocket.state(), platform::PeerSocketState::Connected);
    // 89 seconds were within the limit of 90; these two bring the wait to 91 and the caller is
    // dropped.
    rig.advance(milliseconds {2000});
    EXPECT_EQ(rig.serverSocket.state(), platform::PeerSocketState::Closed);
    EXPECT_EQ(rig.lobby.callersDropped, 1);
}

TEST(PeerLinkTest, TheBeginMakesTheCallerTheOpponent)
{
    OnlineRig rig(3, LinkRole::Server);
    rig.connect();
    rig.mailbox.ServerInbox = "Accepted";
    rig.online.link().send(
        LinkRole::Server, "Request|Request 61 Point Game Accepted|Ann|1 / 2|10.0.0.1|DESK");
    rig.advance(milliseconds {5000});
    rig.arrive("Request|Let Us Begin Game Now");
    // As the lobby does on the begin.
    rig.mailbox.MyRole = "Server";
    rig.advance(milliseconds {20000});
    EXPECT_EQ(rig.serverSocket.state(), platform::PeerSocketState::Connected);
    // The same error that merely drops an unagreed caller now sets LinkState and reports no
    // dropped caller, since the begin has made this peer the opponent.
    rig.serverSocket.fail(104, "Connection reset by peer");
    EXPECT_EQ(rig.lobby.callersDropped, 0);
    EXPECT_EQ(rig.mailbox.LinkState, "Connection-Error") << "the lost-link rule";
}

TEST(PeerLinkTest, TheServerListensOnThePeerPortAndLogsTheRequesterItAccepts)
{
    OnlineRig rig(3, LinkRole::Server);
    rig.online.link().btnListenServer_Click();
    EXPECT_EQ(rig.serverSocket.portsListened(), std::vector<std::uint16_t> {6464});
    // The request is accepted, and the address it came from goes both into the log and to the
    // lobby.
    EXPECT_TRUE(rig.serverSocket.requestConnection("192.0.2.9"));
    EXPECT_EQ(rig.online.link().txtLogServer(), "Client Connected. IP : 192.0.2.9\r\n");
    EXPECT_EQ(rig.lobby.connectionRequests, std::vector<std::string> {"192.0.2.9"});
}

TEST(PeerLinkTest, AFailedListenIsAConnectionErrorThatShowsNothingOutsideAGame)
{
    OnlineRig rig(3, LinkRole::Server);
    // Set before the click so that the listen itself fails. The failure still goes through the
    // close, as the last log line shows, but without a game it leaves just the LinkState word.
    rig.serverSocket.setListenFails(true);
    rig.online.link().btnListenServer_Click();
    EXPECT_EQ(rig.mailbox.LinkState, "Connection-Error");
    EXPECT_TRUE(rig.lobby.openings.empty());
    EXPECT_TRUE(rig.lobby.panels.empty());
    EXPECT_TRUE(endsWith(rig.online.link().txtLogServer(), "*** Disconnected\r\n"));
}

TEST(PeerLinkTest, TheClientConnectsToTheAddressAndLogsOnlyTheConnection)
{
    OnlineRig rig(3, LinkRole::Client);
    online::PeerLink& link = rig.online.link();
    // Starts from a closed end. The exact comparison of the log below also shows that neither this
    // close nor the start of the connect writes a line.
    link.close(LinkRole::Client, online::CloseKind::Quiet);
    link.txtIPClient = "192.0.2.7";
    link.btnConnectClient_Click();
    ASSERT_EQ(rig.clientSocket.connectsStarted(),
        (std::vector<FakePeerSocket::Endpoint> {{"192.0.2.7", 6464}}));
    rig.clientSocket.acceptConnect("192.0.2.7");
    EXPECT_EQ(link.txtLogClient(), "Connected to 192.0.2.7\r\n");
}

TEST(PeerLinkTest, SendsAreLoggedAndEmptyTheSendBox)
{
    OnlineRig rig(3, LinkRole::Client);
    rig.connect();
    online::PeerLink& link = rig.online.link();
    // The button sends what is in the box, so the text goes in first; after the send the box is
    // empty and the log ends with the text behind the sender's name.
    link.txtSendClient = "Request|Let Us Begin Game Now";
    link.btnSendClient_Click();
    EXPECT_EQ(rig.clientSocket.sent().back(), "Request|Let Us Begin Game Now");
    EXPECT_TRUE(link.txtSendClient.empty());
    EXPECT_TRUE(endsWith(link.txtLogClient(), "Client : Request|Let Us Begin Game Now\r\n"));
}

TEST(PeerLinkTest, AFailedClientSendIsAConnectionError)
{
    OnlineRig rig(3, LinkRole::Client);
    rig.connect();
    rig.clientSocket.setSendFails(true);
    rig.online.link().send(LinkRole::Client, "Card-Played|2");
    // A client that cannot send treats the link as broken and closes it, even for a single failed
    // message.
    EXPECT_EQ(rig.mailbox.LinkState, "Connection-Error");
    EXPECT_EQ(rig.clientSocket.state(), platform::PeerSocketState::Closed);
}

TEST(PeerLinkTest, AFailedServerSendOnAClosedEndChangesNothing)
{
    OnlineRig rig(3, LinkRole::Server);
    // This end was never connected. A failed send here must not replace the earlier word with a
    // connection error, nor add a line to the log.
    rig.mailbox.LinkState = "Was-Refused";
    online::PeerLink& link = rig.online.link();
    const std::string log = link.txtLogServer();
    link.send(LinkRole::Server, "Request|Request to Play Refused|Ann|1 / 2|121");
    EXPECT_EQ(rig.mailbox.LinkState, "Was-Refused");
    EXPECT_EQ(link.txtLogServer(), log);
}

TEST(PeerLinkTest, AfterARefusalTheServerListensAgainAndForgetsTheRequester)
{
    OnlineRig rig(3, LinkRole::Server);
    rig.connect();
    rig.mailbox.OpponentName = "Bea";
    rig.mailbox.OnlineGameLength = "121";
    // ServerInbox tells the send that this text is a refusal; without it the text alone would not
    // show that the inbox drives what follows.
    rig.mailbox.ServerInbox = "Refused";
    rig.online.link().send(LinkRole::Server, "Request|Request to Play Refused|Ann|1 / 2|121");
    EXPECT_EQ(rig.lobby.refusalsSent, 1);
    EXPECT_EQ(rig.mailbox.ServerInbox, "");
    EXPECT_EQ(rig.mailbox.OpponentName, "");
    EXPECT_EQ(rig.mailbox.OnlineGameLength, "");
    EXPECT_EQ(rig.serverSocket.state(), platform::PeerSocketState::Listening);
    // The second entry is the listen that follows the refusal, which frees the end for another
    // requester.
    EXPECT_EQ(rig.serverSocket.portsListened().size(), 2U);
}

TEST(PeerLinkTest, AnAcceptanceSentLetsTheLobbyWaitForTheBegin)
{
    OnlineRig rig(3, LinkRole::Server);
    rig.connect();
    rig.mailbox.ServerInbox = "Accepted";
    rig.online.link().send(
        LinkRole::Server, "Request|Request 61 Point Game Accepted|Ann|1 / 2|10.0.0.1|DESK");
    EXPECT_EQ(rig.lobby.acceptancesSent, 1);
    // The answer is used up as after a refusal, but the link stays connected because the game is
    // to begin over it.
    EXPECT_EQ(rig.mailbox.ServerInbox, "");
    EXPECT_EQ(rig.serverSocket.state(), platform::PeerSocketState::Connected);
}

TEST(PeerLinkTest, TheRequestersCloseAfterARefusalTurnsThePanelIntoTheLostLinkPanel)
{
    OnlineRig rig(3, LinkRole::Client);
    rig.connect();
    rig.lobby.visible = true;
    rig.lobby.requestPanel = true;
    // With no game running, the close after a refusal offers a search for another opponent instead
    // of reporting a cancelled game, and Connection-Lost replaces the refusal word.
    rig.mailbox.LinkState = "Was-Refused";
    rig.clientSocket.peerCloses();
    EXPECT_EQ(rig.lobby.panels,
        std::vector<online::LostLinkPanel> {online::LostLinkPanel::FindOtherOpponent});
    EXPECT_EQ(rig.mailbox.LinkState, "Connection-Lost");
}

TEST(PeerLinkTest, AnErrorOutsideAnOnlineGameWithThePanelHiddenShowsNothing)
{
    OnlineRig rig(3, LinkRole::Client);
    rig.connect();
    // Neither a game nor a request panel is there to be told about the error, so LinkState alone
    // records it.
    rig.clientSocket.fail(10061, "Connection refused");
    EXPECT_EQ(rig.mailbox.LinkState, "Connection-Error");
    EXPECT_TRUE(rig.lobby.openings.empty());
    EXPECT_TRUE(rig.lobby.panels.empty());
}

TEST(PeerLinkTest, AnAgreementMessageIsLoggedAndHandedToTheLobbyOnceWhole)
{
    OnlineRig rig(3, LinkRole::Client);
    rig.connect();
    // The last field has no end mark: 12 may be a whole length or the start of 121. The message is
    // therefore held until no more text has come for a while.
    rig.arrive("Request|Request to Play Refused|Bob|3 / 4|12");
    EXPECT_TRUE(rig.lobby.agreements.empty()) << "the length may still go on";
    rig.arrive("1");
    // Time to settle after the last piece. The lobby then gets one message, split at the bars and
    // without its leading Request.
    rig.advance(milliseconds {300});
    ASSERT_EQ(rig.lobby.agreements.size(), 1U);
    EXPECT_EQ(rig.lobby.agreements.front(),
        (std::vector<std::string> {"Request to Play Refused", "Bob", "3 / 4", "121"}));
    EXPECT_NE(
        rig.online.link().txtLogClient().find("Server Sent Message: Request to Play Refused\r\n"),
        std::string::npos);
    EXPECT_TRUE(rig.takeSent().empty()) << "agreement messages get no answer";
}

TEST(PeerLinkTest, ARefusalStillSettlingWhenThePeerClosesIsReadBeforeTheLostLinkPanel)
{
    OnlineRig rig(3, LinkRole::Client);
    rig.connect();
    rig.lobby.visible = true;
    rig.lobby.requestPanel = true;
    rig.arrive("Request|Request to Play Refused|Bob|3 / 4|121");
    rig.arrive("Card-Played|2");
    // The peer closes before any time has passed, so the close itself has to finish the waiting
    // refusal. Otherwise the player would see the panel without the answer.
    rig.clientSocket.peerCloses();
    ASSERT_EQ(rig.lobby.agreements.size(), 1U) << "a game message without its answer is dropped";
    EXPECT_EQ(rig.lobby.agreements.front(),
        (std::vector<std::string> {"Request to Play Refused", "Bob", "3 / 4", "121"}));
    EXPECT_EQ(rig.lobby.panels,
        std::vector<online::LostLinkPanel> {online::LostLinkPanel::FindOtherOpponent});
    EXPECT_EQ(rig.clientSocket.state(), platform::PeerSocketState::Closed);
    // The settling time runs out after the close and must not hand over the same refusal again.
    rig.advance(milliseconds {300});
    EXPECT_EQ(rig.lobby.agreements.size(), 1U);
}

TEST(PeerLinkTest, TheLogKeepsItsLatestLinesWithinItsBound)
{
    OnlineRig rig(3, LinkRole::Client);
    rig.connect();
    // Each send logs 24 bytes, so 4000 of them make 96,000 before any cutting. The card number
    // runs from 1 to 4, and the last round gives 3999 % 4 + 1 = 4, the line expected at the end.
    for (int round = 0; round < 4000; ++round) {
        rig.online.link().send(LinkRole::Client, "Card-Played|" + std::to_string(round % 4 + 1));
    }
    const std::string& log = rig.online.link().txtLogClient();
    // Old lines give way to new ones, and whole lines at a time, so the log still starts with a
    // sender's name after the cut.
    EXPECT_LE(log.size(), online::PeerLink::kMaxLogBytes);
    EXPECT_TRUE(log.starts_with("Client : ")) << "the log is cut at a line's start";
    EXPECT_TRUE(endsWith(log, "Client : Card-Played|4\r\n"));
}

} // namespace
} // namespace corvandel::testing
