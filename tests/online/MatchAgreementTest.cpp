// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/MatchAgreement.h"

#include "LobbyRig.h"
#include "forms/Input.h"

#include <gtest/gtest.h>

namespace corvandel::online {
namespace {

using namespace std::chrono_literals;
using testing::FakeLobbyLink;
using testing::LobbyPages;
using testing::LobbyRig;

// A listed player with three opponents in the table.
class MatchAgreementTest : public ::testing::Test
{
protected:
    // The pages have to be in place before findOpponents, whose list reply fills the rows from
    // index 1: Bob in row 1, Cid in row 2, Dee in row 3. The tests that click a row or read its
    // caption count on these positions.
    MatchAgreementTest()
    {
        rig.open();
        rig.pages.setPage(LobbyRequestKind::List, testing::listReply({"Bob", "Cid", "Dee"}));
        // The reply's fields are name, tool tip text, address, wins and game length.
        // AnIncomingRequestShowsThePanel traces each of them to its label or mailbox field.
        rig.pages.setPage(LobbyRequestKind::Lookup,
            testing::lookupReply("Radi4Dod", "RADPC", "10.0.0.5", "12 / 7", "61"));
        rig.pages.setPage(LobbyRequestKind::Remove, "#InsideDB Done #OUINON");
        rig.findOpponents("Ann");
    }

    // An incoming request, looked up at the lobby.
    void requestComesIn()
    {
        // A failed ASSERT in this helper leaves only the helper, so the calling test would still
        // go on to its own checks.
        ASSERT_TRUE(rig.link.acceptFrom("10.0.0.5"));
        // The count matches the lobby fetches that the next step makes: one here for the lookup,
        // two in the test where a removal is sent again.
        rig.scriptDraws(1);
        rig.lobby.agreement().onConnectionRequest("10.0.0.5");
    }

    windows::FormClientLobby& lobby() { return rig.controls(); }

    LobbyRig rig;
};

TEST_F(MatchAgreementTest, PickingARowSendsTheRequest)
{
    // The later count of one quiet close means something only if the own listener was really open
    // before the click.
    ASSERT_EQ(rig.link.server, FakeLobbyLink::End::Listening);
    ASSERT_TRUE(forms::click(lobby().LblPickOpponent[2]));

    EXPECT_EQ(rig.state.RowRequested[2], "used");
    EXPECT_EQ(lobby().LblARS[2].caption(), "S");
    EXPECT_EQ(lobby().LblARS[2].toolTipText(), "Sent Request");
    EXPECT_EQ(rig.link.quietServerCloses, 1) << "the own listener closes quietly";
    EXPECT_EQ(rig.link.connects, std::vector<std::string> {"10.0.0.2"});
}

TEST_F(MatchAgreementTest, TheFrenchLetterOfASentRequest)
{
    // The language changes after the lobby was opened and filled, so this passes only if the
    // letter and its tip are chosen at the moment of the click.
    rig.needs.french = true;
    ASSERT_TRUE(forms::click(lobby().LblPickOpponent[1]));
    EXPECT_EQ(lobby().LblARS[1].caption(), "E");
    EXPECT_EQ(lobby().LblARS[1].toolTipText(), "Envoyé Requête");
}

TEST_F(MatchAgreementTest, SomeClicksRequestNothing)
{
    // The names start at index 1, so index 0 is a label with no opponent behind it.
    ASSERT_TRUE(forms::click(lobby().LblPickOpponent[0]));
    ASSERT_TRUE(forms::click(lobby().LblPickOpponent[7])) << "a row without an address";
    EXPECT_TRUE(rig.link.connects.empty());

    ASSERT_TRUE(forms::click(lobby().LblPickOpponent[1]));
    // With the client end closed again, no pending connection can block the second click. Only the
    // row's own "used" mark is left to stop it.
    rig.link.client = FakeLobbyLink::End::Closed; // the connection failed
    ASSERT_TRUE(forms::click(lobby().LblPickOpponent[1]));
    EXPECT_EQ(rig.link.connects.size(), 1U) << "a row already asked";
}

TEST_F(MatchAgreementTest, NoPickWhileAConnectionIsPendingOrAccepted)
{
    ASSERT_TRUE(forms::click(lobby().LblPickOpponent[1]));
    // Row 2 was never asked, so the connection still pending from row 1 is the only reason to
    // ignore this click.
    ASSERT_TRUE(forms::click(lobby().LblPickOpponent[2]));
    EXPECT_EQ(rig.link.connects.size(), 1U) << "the first request still connects";

    rig.link.client = FakeLobbyLink::End::Closed;
    // The client end is closed just before, so the accepted caller on the server end alone blocks
    // row 3, which is also a row not yet asked.
    rig.link.server = FakeLobbyLink::End::Connected;
    ASSERT_TRUE(forms::click(lobby().LblPickOpponent[3]));
    EXPECT_EQ(rig.link.connects.size(), 1U) << "an accepted caller waits for an answer";
}

TEST_F(MatchAgreementTest, AnIncomingRequestShowsThePanel)
{
    requestComesIn();

    EXPECT_EQ(rig.link.server, FakeLobbyLink::End::Connected);
    EXPECT_TRUE(lobby().FrameRequest.visible());
    // The length from the lookup, "61", goes into this title, into LblRqstType and into
    // OnlineGameLength.
    EXPECT_EQ(lobby().LblRqstop.caption(), "A Request to Play a 61 Point Game just came in :");
    EXPECT_EQ(lobby().LblRqstName.caption(), "Radi4Dod");
    EXPECT_EQ(lobby().LblRqstName.toolTipText(), "RADPC");
    EXPECT_EQ(lobby().LblRqstType.caption(), "61 Points");
    EXPECT_EQ(lobby().LblRqstWins.caption(), "12 / 7");
    EXPECT_TRUE(lobby().LblRequestYes.visible());
    EXPECT_TRUE(lobby().LblRequestNo.visible());
    // The side that was asked gets only Yes and No here. The begin button is the requester's, as
    // PlayNowOnTheRequesterStartsTheGame shows.
    EXPECT_FALSE(lobby().LblBeginNow.visible());
    EXPECT_EQ(lobby().FrameRequest.top().twips().value, 1985);
    EXPECT_EQ(rig.online.OpponentIp, "10.0.0.5");
    EXPECT_EQ(rig.online.OnlineGameLength, "61");
    EXPECT_EQ(rig.needs.sounds.back(), "KXBXBOINGX");
}

TEST_F(MatchAgreementTest, ALookupWithoutAGameLengthDropsTheCaller)
{
    // This replaces the fixture's lookup page with one whose last field, the game length, is
    // empty. It has to happen before requestComesIn, which triggers the fetch.
    rig.pages.setPage(LobbyRequestKind::Lookup,
        testing::lookupReply("Radi4Dod", "RADPC", "10.0.0.5", "12 / 7", ""));
    requestComesIn();
    EXPECT_FALSE(lobby().FrameRequest.visible());
    EXPECT_EQ(rig.online.OpponentName, "");
    EXPECT_EQ(rig.link.server, FakeLobbyLink::End::Listening);
    // The first listen came when the fixture entered the lobby, the second after this caller was
    // dropped.
    EXPECT_EQ(rig.link.listens, 2);
}

TEST_F(MatchAgreementTest, ACallerGoneDuringTheLookupShowsNothingAndTheEndListensAgain)
{
    // The hook closes the server end in the middle of the lookup, yet the reply itself is
    // complete. The handler therefore has to look at the link again after the fetch instead of
    // relying on a good reply.
    rig.pages.setDuringFetch([this](const std::string& url) {
        if (LobbyPages::kindOf(url) == LobbyRequestKind::Lookup) {
            rig.link.server = FakeLobbyLink::End::Closed;
        }
    });
    // This is a copy, so the comparison at the end catches any sound added by the request.
    const std::vector<std::string> soundsBefore = rig.needs.sounds;
    requestComesIn();
    EXPECT_FALSE(lobby().FrameRequest.visible());
    EXPECT_EQ(rig.online.OpponentName, "");
    EXPECT_EQ(lobby().LblRqstName.caption(), "");
    EXPECT_EQ(rig.link.server, FakeLobbyLink::End::Listening);
    EXPECT_EQ(rig.needs.sounds, soundsBefore) << "nobody is announced";
}

TEST_F(MatchAgreementTest, ADroppedCallerTakesItsRequestAwayAndTheEndListensAgain)
{
    requestComesIn();
    // The link dropped the caller before the player answered.
    rig.link.server = FakeLobbyLink::End::Closed;
    // The fake's state was set by hand, which raises no event, so the drop is reported by hand
    // too. The end is closed first because the handler is expected to leave it listening again.
    rig.lobby.agreement().onCallerDropped();
    EXPECT_FALSE(lobby().FrameRequest.visible());
    EXPECT_EQ(lobby().LblRqstName.caption(), "");
    EXPECT_EQ(rig.online.OpponentName, "");
    EXPECT_EQ(rig.online.OnlineGameLength, "");
    EXPECT_EQ(rig.link.server, FakeLobbyLink::End::Listening);
    EXPECT_EQ(rig.online.LinkState, "") << "no lost-link panel";
}

// One language of the same scenario. The title is expected in LblRqstop and the message in
// LblConfirmation.
struct CallerLeftRow
{
    // Becomes the suffix of the test's name, so it must be unique among the rows and hold only
    // letters, digits or underscores.
    const char* name;
    bool french;
    const char* title;
    const char* message;
};

constexpr CallerLeftRow kCallerLeftRows[] {
    {"English",
        false,
        "The Connection with your Opponent was Lost :",
        "Click on Cancel to find an other opponent or play against PC !"},
    {"French",
        true,
        "La Connection avec votre Adversaire a été Coupé :",
        "Cliquer sur Annuler pour jouer avec un autre adversaire ou Ordi !"},
};

class CallerLeftTest : public MatchAgreementTest,
                       public ::testing::WithParamInterface<CallerLeftRow>
{ };

// Three stages: the request is accepted, the caller drops before beginning, and the player closes
// the notice with Cancel. The acceptor never leaves the list on the way, so no removal is sent.
TEST_P(CallerLeftTest, ACallerGoneAfterTheAcceptanceIsToldAndTheAcceptorStaysListed)
{
    rig.needs.french = GetParam().french;
    requestComesIn();
    ASSERT_TRUE(forms::click(lobby().LblRequestYes));
    rig.lobby.linkEvents().onAcceptanceSent();
    // Pins the stage before the drop: the acceptance is out and the panel shows its confirmation,
    // the label whose text the drop then replaces.
    ASSERT_TRUE(lobby().LblConfirmation.visible());
    // The link dropped the caller, which never began.
    rig.link.server = FakeLobbyLink::End::Closed;
    rig.lobby.agreement().onCallerDropped();
    EXPECT_TRUE(lobby().FrameRequest.visible());
    EXPECT_EQ(lobby().LblRqstop.caption(), GetParam().title);
    EXPECT_EQ(lobby().LblConfirmation.caption(), GetParam().message);
    EXPECT_TRUE(lobby().LblConfirmation.visible());
    EXPECT_EQ(lobby().LblRqstName.caption(), "Radi4Dod") << "who left";
    EXPECT_TRUE(lobby().LblAnnulerGame.visible());
    EXPECT_FALSE(lobby().LblRequestYes.visible());
    EXPECT_FALSE(lobby().LblBeginNow.visible());
    EXPECT_FALSE(lobby().LblOrdiCont.visible());
    // The label keeps the caller's name for the player to read while the mailbox forgets it, so
    // the next caller meets a clean state.
    EXPECT_EQ(rig.online.OpponentName, "");
    EXPECT_EQ(rig.link.server, FakeLobbyLink::End::Listening);
    EXPECT_EQ(rig.online.LinkState, "");
    // The handler gets the fields after the leading "Request|" of the text that the requester
    // sends when it begins.
    const std::vector<std::string> begin {"Let Us Begin Game Now"};
    rig.lobby.linkEvents().onRequestToServer(begin);
    EXPECT_EQ(rig.state.BeginPending, "") << "a begin counts only for an accepted request";

    // LinkState is empty here, so Cancel only puts the panel away. With "Connection-Lost" the same
    // button leaves or reopens the lobby.
    ASSERT_TRUE(forms::click(lobby().LblAnnulerGame));
    EXPECT_FALSE(lobby().FrameRequest.visible());
    EXPECT_TRUE(rig.formClient.visible());
    EXPECT_EQ(rig.online.ListedFlag, "Listed");
    EXPECT_EQ(rig.pages.count(LobbyRequestKind::Remove), 0);
    EXPECT_EQ(rig.link.server, FakeLobbyLink::End::Listening);
}

INSTANTIATE_TEST_SUITE_P(MatchAgreementTest,
    CallerLeftTest,
    ::testing::ValuesIn(kCallerLeftRows),
    [](const ::testing::TestParamInfo<CallerLeftRow>& info) {
        return std::string(info.param.name);
    });

TEST_F(MatchAgreementTest, AcceptSendsTheAcceptance)
{
    // Unequal counts show the order in the sent text: the player's wins come first, giving "3 /
    // 1".
    rig.needs.playerWins = 3;
    rig.needs.computerWins = 1;
    requestComesIn();
    ASSERT_TRUE(forms::click(lobby().LblRequestYes));
    EXPECT_EQ(rig.online.ServerInbox, "Accepted");
    // The acceptance carries the own name, wins and address, so the requester can show who
    // accepted.
    EXPECT_EQ(rig.link.serverSent,
        std::vector<std::string> {
            "Request|Request 61 Point Game Accepted|Ann|3 / 1|192.0.2.7|DESK"});
    EXPECT_EQ(rig.needs.gamesCancelled, 0);
}

TEST_F(MatchAgreementTest, AcceptCancelsARunningLocalGameFirst)
{
    rig.needs.noGameRunning = false;
    requestComesIn();
    // Only the state changes and no drop is reported, so the panel and its Yes button are still
    // there to click. The local game is cancelled even though the acceptance can't be sent.
    rig.link.server = FakeLobbyLink::End::Closed;
    ASSERT_TRUE(forms::click(lobby().LblRequestYes));
    EXPECT_EQ(rig.needs.gamesCancelled, 1);
    EXPECT_EQ(rig.online.CancelForOnlineFlag, "Cancel-PC-Game");
    EXPECT_TRUE(rig.link.serverSent.empty()) << "nothing goes on a broken link";
}

TEST_F(MatchAgreementTest, DeclineSendsTheRefusal)
{
    requestComesIn();
    ASSERT_TRUE(forms::click(lobby().LblRequestNo));
    EXPECT_EQ(rig.online.ServerInbox, "Refused");
    // The refusal ends with the game length "61" where the acceptance has the address and "DESK".
    // The wins are the rig's starting "0 / 0".
    EXPECT_EQ(rig.link.serverSent,
        std::vector<std::string> {"Request|Request to Play Refused|Ann|0 / 0|61"});
}

TEST_F(MatchAgreementTest, PlayNowOnTheRequesterStartsTheGame)
{
    // Style 2 and the length "61" together give the picture name "BOARDSPIX2-61" expected below.
    rig.needs.boardStyle = 2;
    // From here on the test sets by hand what an accepted request would have left behind: roles,
    // length, address, connected client end and visible panel.
    rig.online.MyRole = "Client";
    rig.online.OpponentRole = "Server";
    rig.online.OnlineGameLength = "61";
    rig.online.OpponentIp = "10.0.0.2";
    rig.link.client = FakeLobbyLink::End::Connected;
    lobby().FrameRequest.setVisible(true);
    lobby().LblBeginNow.setVisible(true);
    rig.scriptDraws(1);
    ASSERT_TRUE(forms::click(lobby().LblBeginNow));

    EXPECT_EQ(rig.link.clientSent, std::vector<std::string> {"Request|Let Us Begin Game Now"});
    EXPECT_TRUE(rig.online.OnlineGame);
    EXPECT_EQ(rig.pages.count(LobbyRequestKind::Begin), 1);
    // The lobby is told the own role and the opponent's address when the game begins.
    EXPECT_NE(rig.pages.requests().back().find("&Iam=Client&Xoppo=10.0.0.2"), std::string::npos);
    EXPECT_EQ(rig.needs.agreedSpeedGames, std::vector<bool> {true});
    EXPECT_EQ(rig.needs.pictures.back(),
        std::make_pair(std::string("Boardpix"), std::string("BOARDSPIX2-61")));
    EXPECT_EQ(rig.needs.gamesBegun, 1);
    EXPECT_FALSE(rig.formClient.visible());
    EXPECT_TRUE(rig.form1.enabled());
    // The box starts ticked, so the start of the game itself must have unticked it. NotifyState is
    // empty as well, unlike after hiding the lobby with the box ticked.
    EXPECT_EQ(rig.controls().Check1Aviser.value(), forms::CheckState::Unchecked);
    EXPECT_EQ(rig.state.NotifyState, "");
    EXPECT_FALSE(lobby().FrameRequest.visible());
}

TEST_F(MatchAgreementTest, PlayNowOnALostLinkWaits)
{
    rig.online.MyRole = "Client";
    rig.online.OpponentRole = "Server";
    lobby().FrameRequest.setVisible(true);
    lobby().LblBeginNow.setVisible(true);
    // Nothing has connected the client end, so the click must start nothing and leave the button
    // enabled for another try.
    ASSERT_TRUE(forms::click(lobby().LblBeginNow));
    EXPECT_TRUE(lobby().LblBeginNow.enabled());
    EXPECT_FALSE(rig.online.OnlineGame);
    EXPECT_EQ(rig.needs.gamesBegun, 0);
    EXPECT_TRUE(rig.formClient.visible());
}

TEST_F(MatchAgreementTest, TheAcceptorBeginsTwoSecondsAfterTheConfirmation)
{
    requestComesIn();
    // Yes was never clicked in this test, so the roles and the pending begin are set directly and
    // the timer is started by hand.
    rig.online.MyRole = "Server";
    rig.online.OpponentRole = "Client";
    rig.state.BeginPending = "Begin-Game";
    lobby().TimerBeginGameServer.setEnabled(true);
    rig.scriptDraws(1);
    // Stopping at 1999 ms and then adding 1 ms pins the wait to exactly two seconds.
    rig.advance(1999ms);
    EXPECT_EQ(rig.needs.gamesBegun, 0);
    rig.advance(1ms);
    EXPECT_EQ(rig.needs.gamesBegun, 1);
    EXPECT_TRUE(rig.online.OnlineGame);
    EXPECT_EQ(rig.needs.agreedSpeedGames, std::vector<bool> {true});
    for (const auto& [key, resource] : rig.needs.pictures) {
        EXPECT_NE(key, "Boardpix") << "board 8 keeps its picture";
    }
    // The timer fires once. Left running, it would come round again during the game.
    EXPECT_FALSE(lobby().TimerBeginGameServer.running());
}

TEST_F(MatchAgreementTest, AnEmptiedBeginPendingStartsNothing)
{
    requestComesIn();
    rig.state.BeginPending = "Begin-Game";
    lobby().TimerBeginGameServer.setEnabled(true);
    // Translating the window empties BeginPending while the timer is already running, so the tick
    // finds nothing to begin.
    rig.lobby.window().ceTranslate();
    // Twice the timer's two seconds, so a second tick would be caught too.
    rig.advance(4000ms);
    EXPECT_EQ(rig.needs.gamesBegun, 0);
}

TEST_F(MatchAgreementTest, TheAcceptorWhoseLinkIsGoneDoesNotStart)
{
    requestComesIn();
    rig.online.MyRole = "Server";
    rig.online.OpponentRole = "Client";
    // No drop is reported, so only a look at the link when the timer fires can keep the game from
    // starting.
    rig.link.server = FakeLobbyLink::End::Closed;
    rig.state.BeginPending = "Begin-Game";
    lobby().TimerBeginGameServer.setEnabled(true);
    rig.advance(2000ms);
    EXPECT_EQ(rig.needs.gamesBegun, 0);
    EXPECT_FALSE(rig.online.OnlineGame);
}

TEST_F(MatchAgreementTest, ClosingWithTheNotifyBoxTickedStaysListed)
{
    // The box is ticked from the start, so staying listed is what happens unless the player
    // unticks it.
    ASSERT_EQ(lobby().Check1Aviser.value(), forms::CheckState::Checked);
    ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
    EXPECT_FALSE(rig.formClient.visible());
    EXPECT_EQ(rig.state.NotifyState, "No-Reset");
    EXPECT_EQ(rig.online.ListedFlag, "Listed");
    EXPECT_EQ(rig.link.server, FakeLobbyLink::End::Listening);
    EXPECT_EQ(rig.pages.count(LobbyRequestKind::Remove), 0);
    EXPECT_EQ(rig.needs.sounds.back(), "KXBZOOMCRD");

    // The next opening shows the lobby as it was.
    rig.open();
    EXPECT_EQ(lobby().LblPickOpponent[2].caption(), "Cid");
}

TEST_F(MatchAgreementTest, ClosingWithTheNotifyBoxUntickedLeavesTheLobby)
{
    // The box decides at closing time: unticked, the same button removes the player from the lobby
    // and closes both ends.
    ASSERT_TRUE(forms::click(lobby().Check1Aviser));
    ASSERT_EQ(lobby().Check1Aviser.value(), forms::CheckState::Unchecked);
    rig.scriptDraws(1);
    ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
    EXPECT_EQ(rig.pages.count(LobbyRequestKind::Remove), 1);
    EXPECT_NE(
        rig.pages.requests().back().find("&dowhat=Effacer&myip=192.0.2.7"), std::string::npos);
    EXPECT_EQ(rig.online.ListedFlag, "");
    EXPECT_EQ(rig.link.bothEndsClosed, 1);
    EXPECT_EQ(rig.state.NotifyState, "");

    rig.open();
    // Row 2 held Cid before. After a real departure the next opening starts with empty rows, not
    // with the earlier list.
    EXPECT_EQ(lobby().LblPickOpponent[2].caption(), "Unavailable");
    EXPECT_EQ(rig.state.OpponentIps[2], "") << "a cleared row holds no stale address";
}

TEST_F(MatchAgreementTest, TheWindowSystemsCloseHidesTheLobbyUntilTheProgramEnds)
{
    // A false result means the close was refused: the window stays loaded and is only hidden, as
    // if closed with the box ticked.
    EXPECT_FALSE(rig.formClient.unload());
    EXPECT_TRUE(rig.formClient.loaded());
    EXPECT_FALSE(rig.formClient.visible());
    EXPECT_TRUE(rig.form1.enabled());
    EXPECT_EQ(rig.state.NotifyState, "No-Reset");

    // Once the program is quitting the same call has to go through, or the window would hold up
    // the exit.
    rig.needs.quittingNow = true;
    EXPECT_TRUE(rig.formClient.unload());
    EXPECT_FALSE(rig.formClient.loaded());
}

TEST_F(MatchAgreementTest, AFailedRemovalIsSentOnceMore)
{
    // An empty page takes the place of the "#InsideDB Done" reply and counts as a failed removal.
    rig.pages.setPage(LobbyRequestKind::Remove, "");
    ASSERT_TRUE(forms::click(lobby().Check1Aviser));
    rig.scriptDraws(2);
    ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
    // The repeat gets the empty page as well, so the exact count also shows that there is no third
    // try.
    EXPECT_EQ(rig.pages.count(LobbyRequestKind::Remove), 2);
}

TEST_F(MatchAgreementTest, CancelAfterARefusalOnlyHidesThePanel)
{
    // LinkState decides what Cancel means. "Was-Refused" only hides the panel, while
    // "Connection-Lost" ends the running game or, with none running, reopens the lobby.
    rig.online.LinkState = "Was-Refused";
    lobby().FrameRequest.setVisible(true);
    lobby().LblAnnulerGame.setVisible(true);
    ASSERT_TRUE(forms::click(lobby().LblAnnulerGame));
    EXPECT_FALSE(lobby().FrameRequest.visible());
    EXPECT_EQ(rig.online.LinkState, "");
    EXPECT_TRUE(rig.formClient.visible());
}

TEST_F(MatchAgreementTest, CancelOnALostLinkDuringAGameCancelsIt)
{
    rig.online.OnlineGame = true;
    rig.online.OpponentName = "Bob";
    // A running game is what sets this case apart from ALostLinkWithNoGameReopensAFreshLobby: the
    // game is cancelled and the lobby ends up hidden, not reopened.
    rig.needs.noGameRunning = false;
    rig.online.LinkState = "Connection-Lost";
    lobby().FrameRequest.setVisible(true);
    lobby().LblAnnulerGame.setVisible(true);
    rig.scriptDraws(1);
    ASSERT_TRUE(forms::click(lobby().LblAnnulerGame));
    EXPECT_EQ(rig.needs.gamesCancelled, 1);
    EXPECT_EQ(rig.online.LinkState, "");
    EXPECT_FALSE(rig.online.OnlineGame);
    EXPECT_EQ(rig.online.OpponentName, "");
    EXPECT_EQ(rig.pages.count(LobbyRequestKind::Remove), 1);
    EXPECT_FALSE(rig.formClient.visible());
}

TEST_F(MatchAgreementTest, PcContinueHandsTheGameToTheComputer)
{
    rig.online.OnlineGame = true;
    rig.needs.noGameRunning = false;
    rig.online.LinkState = "Connection-Lost";
    lobby().FrameRequest.setVisible(true);
    lobby().LblOrdiCont.setVisible(true);
    rig.scriptDraws(1);
    ASSERT_TRUE(forms::click(lobby().LblOrdiCont));
    // The game is handed over and not cancelled, so the two counters have to differ.
    EXPECT_EQ(rig.needs.takeOvers, 1);
    EXPECT_EQ(rig.needs.gamesCancelled, 0);
    EXPECT_EQ(rig.online.LinkState, "");
}

TEST_F(MatchAgreementTest, ALostLinkWithNoGameReopensAFreshLobby)
{
    rig.online.LinkState = "Connection-Lost";
    lobby().FrameRequest.setVisible(true);
    lobby().LblAnnulerGame.setVisible(true);
    rig.scriptDraws(1);
    ASSERT_TRUE(forms::click(lobby().LblAnnulerGame));
    EXPECT_EQ(rig.needs.gamesCancelled, 0);
    EXPECT_TRUE(rig.formClient.visible()) << "reopened";
    // The old names are gone, which tells a fresh lobby from one that was merely left open.
    EXPECT_EQ(lobby().LblPickOpponent[1].caption(), "Unavailable");
    EXPECT_EQ(rig.online.LinkState, "");
}

} // namespace
} // namespace corvandel::online
