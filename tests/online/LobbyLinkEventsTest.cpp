// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyLinkEvents.h"

#include "LobbyRig.h"
#include "forms/Input.h"

#include <gtest/gtest.h>

namespace corvandel::online {
namespace {

using namespace std::chrono_literals;
using testing::FakeLobbyLink;
using testing::LobbyRig;

// A listed player who asked Bob (row 1, 10.0.0.1) for a game.
class LobbyLinkEventsTest : public ::testing::Test
{
protected:
    // The List page must be in place before findOpponents runs, since the click on row 1 needs Bob
    // to be listed there. The link is marked connected only after that click, as it would be once
    // a request to him had gone out.
    LobbyLinkEventsTest()
    {
        rig.open();
        rig.pages.setPage(LobbyRequestKind::List, testing::listReply({"Bob", "Cid"}));
        rig.findOpponents("Ann");
        EXPECT_TRUE(forms::click(rig.controls().LblPickOpponent[1]));
        // No socket is involved: the fake client end is put into the connected state by hand, with
        // the address Bob is listed under. The well-formed acceptances below carry that same
        // address as their fourth field.
        rig.link.client = FakeLobbyLink::End::Connected;
        rig.link.clientRemote = "10.0.0.1";
    }

    // Hands over a message already split into its fields, so these tests cover what the lobby does
    // with an answer and not how its text is cut up. The list is taken by value so that a test can
    // pass it in braces.
    void arrive(std::vector<std::string> fields)
    {
        rig.lobby.linkEvents().onRequestToClient(fields);
    }

    windows::FormClientLobby& lobby() { return rig.controls(); }

    LobbyRig rig;
};

// The length travels inside the first field: 61 is taken out of it and turns up in the heading, as
// "61 Points" in the type box and as the bare "61" in the online state. The name that came differs
// from the listed Bob, yet row 1 is marked, so the row is not found by that name.
TEST_F(LobbyLinkEventsTest, AnAcceptanceOffersPlayNow)
{
    // Five fields in a fixed order: the answer with its length, name, win and loss record,
    // address, computer name.
    arrive({"Request 61 Point Game Accepted", "Radi4Dod", "12 / 7", "10.0.0.1", "DESK"});

    EXPECT_EQ(lobby().LblARS[1].caption(), "A");
    EXPECT_EQ(lobby().LblARS[1].toolTipText(), "Accepted");
    EXPECT_EQ(lobby().LblRqstop.caption(), "Your Request to Play a 61 Point Game is Accepted :");
    EXPECT_EQ(lobby().LblRqstName.caption(), "Radi4Dod");
    EXPECT_EQ(lobby().LblRqstType.caption(), "61 Points");
    EXPECT_EQ(lobby().LblRqstWins.caption(), "12 / 7");
    EXPECT_TRUE(lobby().FrameRequest.visible());
    EXPECT_TRUE(lobby().LblBeginNow.visible());
    EXPECT_TRUE(lobby().LblBeginNow.enabled());
    EXPECT_FALSE(lobby().LblRequestYes.visible());
    // The player who asked is the Client and the one who accepts is the Server; the acceptor's
    // tests further down expect the opposite role.
    EXPECT_EQ(rig.online.MyRole, "Client");
    EXPECT_EQ(rig.online.OpponentRole, "Server");
    EXPECT_EQ(rig.online.OpponentIp, "10.0.0.1");
    EXPECT_EQ(rig.online.OpponentComputer, "DESK");
    EXPECT_EQ(rig.online.OnlineGameLength, "61");
    // The rig starts with no local game running, so there is nothing to cancel here. The next test
    // turns that round.
    EXPECT_EQ(rig.needs.gamesCancelled, 0);
    EXPECT_EQ(rig.needs.sounds.back(), "KXBXBOINGX");
}

TEST_F(LobbyLinkEventsTest, AnAcceptanceCancelsARunningLocalGame)
{
    // Has to be set before the message arrives, because the running game is dealt with while the
    // acceptance is handled.
    rig.needs.noGameRunning = false;
    arrive({"Request 121 Point Game Accepted", "Radi4Dod", "12 / 7", "10.0.0.1", "DESK"});
    EXPECT_EQ(rig.needs.gamesCancelled, 1);
    EXPECT_EQ(rig.online.CancelForOnlineFlag, "Cancel-PC-Game");
    EXPECT_EQ(lobby().LblRqstop.caption(), "Your Request to Play a 121 Point Game is Accepted :");
}

// One spoiled acceptance. The name becomes part of the test's name, where GoogleTest takes only
// letters, digits and underscores.
struct BadAcceptanceRow
{
    const char* name;
    std::vector<std::string> fields;
};

// The first row stops after three of the five fields. The others have all five and spoil just one
// each, so a failing row points at the check that let it through. A length of 99 is refused where
// 61 and 121 are taken.
const BadAcceptanceRow kBadAcceptances[] = {
    {"TooFewFields", {"Request 61 Point Game Accepted", "Radi4Dod", "12 / 7"}},
    {"HostNameForAddress",
        {"Request 61 Point Game Accepted", "Rad", "1 / 2", "evil.example", "PC"}},
    {"NameWithHash", {"Request 61 Point Game Accepted", "Rad#1", "1 / 2", "10.0.0.1", "PC"}},
    {"RecordOfText", {"Request 61 Point Game Accepted", "Rad", "lots", "10.0.0.1", "PC"}},
    {"OtherLength", {"Request 99 Point Game Accepted", "Rad", "1 / 2", "10.0.0.1", "PC"}},
};

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LobbyBadAcceptanceTest : public LobbyLinkEventsTest,
                               public ::testing::WithParamInterface<BadAcceptanceRow>
{ };

// Checks the panel, the online state and the row's mark together, so an acceptance that is taken
// in part before a bad field is found fails here. "S" is the mark the row had before the message
// came.
TEST_P(LobbyBadAcceptanceTest, AnAcceptanceThatCannotBeShownChangesNothing)
{
    arrive(GetParam().fields);
    EXPECT_FALSE(lobby().FrameRequest.visible());
    EXPECT_EQ(rig.online.MyRole, "");
    EXPECT_EQ(rig.online.OpponentName, "");
    EXPECT_EQ(lobby().LblARS[1].caption(), "S");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyBadAcceptanceTest, ::testing::ValuesIn(kBadAcceptances), [](const auto& info) {
        return std::string(info.param.name);
    });

// A refusal has four fields and no address, and its length stands alone in the last one. It is
// therefore shown as plain "121", where an acceptance shows "61 Points".
TEST_F(LobbyLinkEventsTest, ARefusalOffersCancel)
{
    // The language is chosen before the message arrives, since the captions are written at that
    // moment.
    rig.needs.french = true;
    arrive({"Request to Play Refused", "Radi4Dod", "12 / 7", "121"});

    EXPECT_EQ(lobby().LblARS[1].caption(), "R");
    EXPECT_EQ(lobby().LblARS[1].toolTipText(), "Refusé");
    EXPECT_EQ(lobby().LblRqstop.caption(), "Votre Requête pour Jouer un Match est Refusé :");
    EXPECT_EQ(lobby().LblRqstType.caption(), "121") << "the length as it came";
    EXPECT_TRUE(lobby().LblAnnulerGame.visible());
    EXPECT_EQ(lobby().LblAnnulerGame.left().twips().value, 1920);
    EXPECT_FALSE(lobby().LblBeginNow.visible());
    EXPECT_EQ(rig.online.LinkState, "Was-Refused");

    // Cancel must also clear the link state; otherwise "Was-Refused" would outlast the panel that
    // reported it.
    ASSERT_TRUE(forms::click(lobby().LblAnnulerGame));
    EXPECT_FALSE(lobby().FrameRequest.visible());
    EXPECT_EQ(rig.online.LinkState, "");
}

TEST_F(LobbyLinkEventsTest, AnAnswerBringsUpAHiddenLobbyWhenAsked)
{
    // These three checks make sure that the notify box is ticked and the lobby really hidden.
    // Without them the last expectations could pass on a window that never went away.
    ASSERT_EQ(lobby().Check1Aviser.value(), forms::CheckState::Checked);
    ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
    ASSERT_FALSE(rig.formClient.visible());
    arrive({"Request to Play Refused", "Radi4Dod", "12 / 7", "121"});
    EXPECT_TRUE(rig.formClient.visible());
    EXPECT_EQ(rig.needs.panelWindowsHidden, 1);
}

// The acceptor's side: a request looked up and shown.
class LobbyAcceptorEventsTest : public ::testing::Test
{
protected:
    // Bob calls this time: the List page fills the lobby, and the Lookup page tells who is behind
    // 10.0.0.1. Both pages are set, and the fake link has accepted the call, before the connection
    // request is reported. Each test then starts with Bob's request on the panel.
    LobbyAcceptorEventsTest()
    {
        rig.open();
        rig.pages.setPage(LobbyRequestKind::List, testing::listReply({"Bob"}));
        rig.pages.setPage(LobbyRequestKind::Lookup,
            testing::lookupReply("Bob", "BOBPC", "10.0.0.1", "3 / 2", "121"));
        rig.findOpponents("Ann");
        EXPECT_TRUE(rig.link.acceptFrom("10.0.0.1"));
        rig.scriptDraws(1);
        rig.lobby.agreement().onConnectionRequest("10.0.0.1");
    }

    LobbyRig rig;
};

TEST_F(LobbyAcceptorEventsTest, TheSentAcceptanceWaitsForTheConfirmation)
{
    ASSERT_TRUE(forms::click(rig.controls().LblRequestYes));
    // The click only accepts; the fake link does not report the message as sent, so the test does
    // that itself. The wait for the opponent's confirmation starts here.
    rig.lobby.linkEvents().onAcceptanceSent();
    EXPECT_FALSE(rig.controls().LblRequestYes.visible());
    EXPECT_EQ(rig.controls().LblConfirmation.caption(),
        "Waiting for Confirmation from Opponent to Begin Cribbage Game");
    EXPECT_EQ(rig.controls().LblConfirmation.top().twips().value, 1080);
    EXPECT_EQ(rig.controls().LblARS[1].caption(), "A");

    const std::vector<std::string> begin {"Let Us Begin Game Now"};
    rig.lobby.linkEvents().onRequestToServer(begin);
    EXPECT_EQ(rig.controls().LblConfirmation.caption(),
        "Confirmation Received - Cribbage Game will Begin in a few seconds");
    // The confirmation only marks the game as pending. It is begun by the clock, which is why the
    // count of begun games is read after the advance.
    EXPECT_EQ(rig.state.BeginPending, "Begin-Game");
    EXPECT_EQ(rig.online.MyRole, "Server");
    rig.scriptDraws(1);
    rig.advance(2000ms);
    EXPECT_EQ(rig.needs.gamesBegun, 1);
    EXPECT_EQ(rig.needs.agreedSpeedGames, std::vector<bool> {false});
}

// The same message as in the test before, but without the click on Yes. An opponent cannot start a
// game that this player has not accepted.
TEST_F(LobbyAcceptorEventsTest, AConfirmationWithoutAnAcceptanceIsIgnored)
{
    const std::vector<std::string> begin {"Let Us Begin Game Now"};
    rig.lobby.linkEvents().onRequestToServer(begin);
    EXPECT_EQ(rig.state.BeginPending, "");
    EXPECT_EQ(rig.online.MyRole, "");
    // Twice the time after which an accepted game has begun, so that a start that was merely
    // delayed would show.
    rig.advance(4000ms);
    EXPECT_EQ(rig.needs.gamesBegun, 0);
}

TEST_F(LobbyAcceptorEventsTest, TheSentRefusalHidesThePanel)
{
    // With a local game running, the refusal also puts the lobby away and leaves the main window
    // usable.
    rig.needs.noGameRunning = false;
    rig.lobby.linkEvents().onRefusalSent();
    EXPECT_FALSE(rig.controls().FrameRequest.visible());
    EXPECT_EQ(rig.controls().LblARS[1].caption(), "R");
    EXPECT_FALSE(rig.formClient.visible()) << "a running local game goes on";
    EXPECT_TRUE(rig.form1.enabled());
    EXPECT_EQ(rig.state.NotifyState, "No-Reset");
}

TEST_F(LobbyAcceptorEventsTest, ALostLinkDuringAnAgreementOffersCancel)
{
    // Called directly, without dropping the link. The panel already shows Bob's request, so the
    // heading and buttons change while his name stays.
    rig.lobby.linkEvents().showFindOtherOpponentPanel();
    EXPECT_EQ(rig.controls().LblRqstop.caption(), "The Connection with your Opponent was Lost :");
    EXPECT_EQ(rig.controls().LblConfirmation.caption(),
        "Click on Cancel to find an other opponent or play against PC !");
    EXPECT_EQ(rig.controls().LblRqstName.caption(), "Bob") << "the name stays";
    EXPECT_TRUE(rig.controls().LblAnnulerGame.visible());
    EXPECT_FALSE(rig.controls().LblRequestYes.visible());
    EXPECT_EQ(rig.online.LinkState, "Connection-Lost");

    rig.scriptDraws(2);
    ASSERT_TRUE(forms::click(rig.controls().LblAnnulerGame));
    EXPECT_EQ(rig.pages.count(LobbyRequestKind::Remove), 2) << "off the lobby, asked twice";
    EXPECT_TRUE(rig.formClient.visible()) << "a fresh lobby";
    EXPECT_EQ(rig.controls().LblPickOpponent[1].caption(), "Unavailable");
}

TEST_F(LobbyAcceptorEventsTest, ALostGameShowsItsOpponent)
{
    rig.online.OnlineGame = true;
    rig.online.OpponentRecord = "3 / 2";
    // Hidden first, because the fixture leaves the panel up and the check below would otherwise
    // prove nothing. The computer name and the length expected after it come from the lookup
    // reply.
    rig.controls().FrameRequest.setVisible(false);
    rig.lobby.linkEvents().showGameCanceledPanel();
    EXPECT_TRUE(rig.controls().FrameRequest.visible());
    EXPECT_EQ(rig.controls().LblRqstName.toolTipText(), "BOBPC");
    EXPECT_EQ(rig.controls().LblRqstType.caption(), "121");
    EXPECT_EQ(rig.controls().LblConfirmation.caption(),
        "This Game is Canceled - Push the button above to confirm !");
}

} // namespace
} // namespace corvandel::online
