// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping two machines in step: each message waits for its own answer and is sent again as it
// was while none comes; a silent peer is a lost link; the end of a game waits for the end notice
// and its answer, or at most 31 ticks, before the lobby opens again.

#include "rig/OnlineRig.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using engine::GamePhase;
using online::LinkRole;
using std::chrono::milliseconds;

// Small enough that the two rigs' clocks, advanced one after the other, never drift far apart.
constexpr milliseconds kSyncStep {50};

// Sends a card message as the table does: payload, command, the resend record, the wait.
void sendCard(OnlineRig& rig, int slot)
{
    rig.mailbox.PeerCutOrCardIndex = slot;
    rig.mailbox.MessageSubtype = "Card-Played";
    rig.mailbox.LinkState = rig.role == LinkRole::Server ? "Server-Send-Card" : "Client-Send-Card";
    // The record is taken before the send, because SendGameMessage clears LinkState and
    // MessageSubtype and a resend would have nothing left to go by.
    rig.mailbox.LastSentCommand = rig.mailbox.LinkState;
    rig.mailbox.LastSentSubtype = rig.mailbox.MessageSubtype;
    // A card sent during a running wait joins it and does not restart the timer.
    if (rig.mailbox.AwaitingAck.empty()) {
        rig.mailbox.AwaitingAck = "sent";
        rig.online.startConfirmSent();
    }
    rig.online.SendGameMessage();
}

TEST(MessageSyncTest, EachMessageWaitsForItsOwnAnswerAndIsSentAgainAsItWas)
{
    OnlineRig rig(5, LinkRole::Server);
    rig.connect();
    rig.mailbox.MyRole = "Server";
    sendCard(rig, 2);
    sendCard(rig, 3);
    EXPECT_EQ(rig.takeSent(), (std::vector<std::string> {"Card-Played|2", "Card-Played|3"}));
    EXPECT_EQ(rig.mailbox.LinkState, "");
    EXPECT_EQ(rig.mailbox.MessageSubtype, "") << "the Server's sends clear the subtype";
    rig.arrive("RECUE|Confirmation");
    EXPECT_EQ(rig.mailbox.AwaitingAck, "sent") << "the second message is not answered yet";
    // Changes the live value on purpose: the resend must still say 3, so it has to come from what
    // was sent and not from the mailbox.
    rig.mailbox.PeerCutOrCardIndex = 4;
    rig.advance(milliseconds {15000});
    // Only card 3 goes again, since the first confirmation already answered card 2.
    EXPECT_EQ(rig.takeSent(), std::vector<std::string> {"Card-Played|3"});
    // Card 3 has gone out twice, so the peer may answer twice. Both answers must leave the wait
    // ended and the link connected.
    rig.arrive("RECUE|Confirmation");
    rig.arrive("RECUE|Confirmation");
    EXPECT_EQ(rig.mailbox.AwaitingAck, "");
    EXPECT_EQ(rig.mailbox.LastSentCommand, "");
    EXPECT_FALSE(rig.timers().TimerConfirmSent.enabled());
    EXPECT_EQ(rig.ownEnd().state(), platform::PeerSocketState::Connected);
}

TEST(MessageSyncTest, TheClientKeepsTheSubtypeOfItsCutButNotOfItsCard)
{
    OnlineRig rig(5, LinkRole::Client);
    rig.connect();
    rig.mailbox.PeerCutOrCardIndex = 17;
    rig.mailbox.MessageSubtype = "Player-2-Cut";
    rig.mailbox.LinkState = "Client-Send-Card";
    rig.online.SendGameMessage();
    EXPECT_EQ(rig.takeSent(), std::vector<std::string> {"Player-2-Cut|17"});
    // The same command sends both kinds, yet only the card clears its subtype.
    EXPECT_EQ(rig.mailbox.MessageSubtype, "Player-2-Cut");
    sendCard(rig, 1);
    EXPECT_EQ(rig.mailbox.MessageSubtype, "");
}

TEST(MessageSyncTest, NothingIsSentWhileTheEndIsNotConnected)
{
    OnlineRig rig(5, LinkRole::Client);
    rig.mailbox.LinkState = "Client-Send-Card";
    rig.mailbox.MessageSubtype = "Card-Played";
    // connect() was never called, so the send has to leave the command and subtype untouched as
    // well as send nothing.
    rig.online.SendGameMessage();
    EXPECT_TRUE(rig.clientSocket.sent().empty());
    EXPECT_EQ(rig.mailbox.LinkState, "Client-Send-Card");
    EXPECT_EQ(rig.mailbox.MessageSubtype, "Card-Played");
}

TEST(MessageSyncTest, SixUnansweredResendsFreeTheWindowAndTheCountStopsAtAByte)
{
    OnlineRig rig(5, LinkRole::Server);
    rig.connect();
    rig.mailbox.MyRole = "Server";
    rig.form1.setEnabled(false);
    sendCard(rig, 1);
    // Five ticks of 15 s are not enough. The sixth, at 90 s, enables the window again.
    rig.advance(milliseconds {5 * 15000});
    EXPECT_FALSE(rig.form1.enabled());
    rig.advance(milliseconds {15000});
    EXPECT_TRUE(rig.form1.enabled());
    // 70 minutes are 280 more ticks, 286 in all. A byte that wrapped would show 30, so 255 proves
    // that the count stops.
    rig.advance(std::chrono::minutes {70});
    EXPECT_EQ(rig.online.state().ResendTicks, 255);
    EXPECT_EQ(rig.mailbox.AwaitingAck, "sent");
}

TEST(MessageSyncTest, ALostLinkEndsTheWaitAtTheNextTick)
{
    OnlineRig rig(5, LinkRole::Server);
    rig.connect();
    sendCard(rig, 1);
    // Closing the end does not clear the wait by itself here. The next 15 s tick is given time to
    // notice it.
    rig.online.link().close(LinkRole::Server, online::CloseKind::Quiet);
    rig.advance(milliseconds {15000});
    EXPECT_EQ(rig.mailbox.AwaitingAck, "");
    EXPECT_FALSE(rig.timers().TimerConfirmSent.enabled());
    EXPECT_EQ(rig.online.state().ResendTicks, 0);
}

TEST(MessageSyncTest, APeerSilentForNinetySecondsWhileAwaitedIsALostLink)
{
    LinkedRigs rigs(55, 56);
    rigs.begin();
    // The Client waits for the Server's first cut; the Server never makes it.
    rigs.cut();
    // 88 s and then 3 s more put the 90 s limit between the two checks.
    rigs.client.advance(milliseconds {88000});
    EXPECT_EQ(rigs.client.ownEnd().state(), platform::PeerSocketState::Connected);
    rigs.client.advance(milliseconds {3000});
    EXPECT_EQ(rigs.client.ownEnd().state(), platform::PeerSocketState::Closed);
    EXPECT_EQ(rigs.client.lobby.openings, std::vector<std::string> {"Connection-Lost-Tell-Client"});
}

TEST(MessageSyncTest, ThePlayersOwnTimeIsNoSilenceOfThePeer)
{
    LinkedRigs rigs(55, 56);
    rigs.begin();
    rigs.cut();
    // The Server's player owes the first cut: its own countdown plays it, the peer owes nothing.
    rigs.server.advance(milliseconds {20000});
    EXPECT_EQ(rigs.server.mailbox.PendingPlayerAction, "Cut-LowCardDeals");
    EXPECT_EQ(rigs.server.ownEnd().state(), platform::PeerSocketState::Connected);
}

// Carries the texts between the rigs, leaving out those that a test holds back.
void carryExcept(LinkedRigs& rigs, const std::string& heldBack)
{
    // Handles both directions in one pass, the Server's texts first. A held-back text is taken
    // from the sender and never delivered, so it is lost, not delayed.
    for (auto [from, to] :
        {std::pair {&rigs.server, &rigs.client}, std::pair {&rigs.client, &rigs.server}}) {
        for (const std::string& text : from->takeSent()) {
            // Every text starts with an empty string, so without the first test an empty heldBack
            // would hold back everything.
            if (heldBack.empty() || !text.starts_with(heldBack)) {
                to->arrive(text);
            }
        }
    }
}

bool stopped(const OnlineRig& rig)
{
    return rig.state().NoGameRunning && rig.state().GamePhase == GamePhase::None;
}

// Plays both sides to the end of the game through a link that holds some texts back; the sides
// act at once and their clocks move together.
void playToTheEnd(LinkedRigs& rigs, const std::string& heldBack, bool& serverFirst)
{
    // The rigs are cut from each other so that carryExcept alone moves the texts, then each end is
    // connected on its own.
    rigs.cut();
    rigs.server.connect();
    rigs.client.connect();
    rigs.client.beginOnlineGame();
    rigs.server.beginOnlineGame();
    serverFirst = false;
    // At 50 ms a step this allows 10000 s of rig time. A game that hangs leaves the loop there,
    // and the caller's check of stopped() fails.
    for (int step = 0; step < 200000 && !(stopped(rigs.server) && stopped(rigs.client)); ++step) {
        for (OnlineRig* side : {&rigs.server, &rigs.client}) {
            while (side->playerActs()) {
                // Carrying after each act lets the other side see it before the next one.
                carryExcept(rigs, heldBack);
            }
        }
        rigs.server.advance(kSyncStep);
        rigs.client.advance(kSyncStep);
        if (stopped(rigs.server) && !stopped(rigs.client)) {
            serverFirst = true;
        }
        carryExcept(rigs, heldBack);
    }
}

// Plays a game until the Client's own end; true when the Server's end notice came before it.
bool noticeCameBeforeTheClientsEnd(LinkedRigs& rigs)
{
    rigs.cut();
    rigs.server.connect();
    rigs.client.connect();
    rigs.client.beginOnlineGame();
    rigs.server.beginOnlineGame();
    bool noticeWaited = false;
    for (int step = 0; step < 200000 && !stopped(rigs.client); ++step) {
        for (OnlineRig* side : {&rigs.server, &rigs.client}) {
            while (side->playerActs()) {
                carryExcept(rigs, "");
            }
        }
        rigs.server.advance(kSyncStep);
        rigs.client.advance(kSyncStep);
        carryExcept(rigs, "");
        // The notice has arrived but the Client is still playing, so the answer has to wait.
        if (rigs.client.online.state().endNoticePending && !stopped(rigs.client)) {
            noticeWaited = true;
            EXPECT_EQ(rigs.client.mailbox.GameOverMark, "");
            // The carry just above emptied the outgoing texts, so anything found here would be an
            // early answer to the notice.
            EXPECT_TRUE(rigs.client.takeSent().empty()) << "no answer before the Client's end";
        }
    }
    return noticeWaited;
}

TEST(MessageSyncTest, AnEndNoticeBeforeTheClientsOwnEndIsAnsweredAtItsEnd)
{
    // The first of these games whose Server ends first.
    for (unsigned seed = 61; seed < 81; ++seed) {
        LinkedRigs rigs(seed, seed + 100);
        if (!noticeCameBeforeTheClientsEnd(rigs)) {
            // Which side ends first depends on the game dealt, so seeds are tried until one fits.
            continue;
        }
        ASSERT_TRUE(stopped(rigs.client));
        EXPECT_EQ(rigs.client.mailbox.GameOverMark, "GAME-FINIE");
        EXPECT_EQ(rigs.client.clientSocket.sent().back(), "RECUE|GAME-FINIE");
        // The end wait ticks every 3 s: the first tick marks the mailbox "Ready-Anew", the second
        // opens the lobby.
        rigs.client.advance(milliseconds {3000});
        EXPECT_EQ(rigs.client.mailbox.GameOverMark, "Ready-Anew");
        EXPECT_TRUE(rigs.client.lobby.openings.empty());
        rigs.client.advance(milliseconds {3000});
        EXPECT_EQ(rigs.client.lobby.openings, std::vector<std::string> {""});
        return;
    }
    FAIL() << "no game ended first on the Server";
}

TEST(MessageSyncTest, WithoutTheEndNoticeTheLobbyOpensAtTheThirtyFirstTickWithoutAPanel)
{
    LinkedRigs rigs(61, 62);
    bool serverFirst = false;
    // The bar at the end matters little for the answer: "RECUE|GAME-FINIE" starts differently and
    // would still be carried.
    playToTheEnd(rigs, "GAME-FINIE|", serverFirst);
    ASSERT_TRUE(stopped(rigs.server) && stopped(rigs.client));
    for (OnlineRig* side : {&rigs.server, &rigs.client}) {
        // 29 ticks are 87 s, short of the limit. The 7 s added later reach 94 s, just past the
        // 31st tick at 93 s.
        side->advance(milliseconds {29 * 3000});
    }
    EXPECT_TRUE(rigs.client.lobby.openings.empty());
    for (OnlineRig* side : {&rigs.server, &rigs.client}) {
        side->advance(milliseconds {7000});
        EXPECT_EQ(side->lobby.openings, std::vector<std::string> {""});
        EXPECT_TRUE(side->lobby.panels.empty());
        EXPECT_EQ(side->ownEnd().state(), platform::PeerSocketState::Closed);
        EXPECT_EQ(side->mailbox.GameOverMark, "");
    }
}

TEST(MessageSyncTest, TheEndNoticeIsSentOnce)
{
    LinkedRigs rigs(61, 62);
    bool serverFirst = false;
    playToTheEnd(rigs, "RECUE|GAME-FINIE", serverFirst);
    ASSERT_TRUE(stopped(rigs.server));
    const std::vector<std::string>& sent = rigs.server.serverSocket.sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "GAME-FINIE|"), 1);
    // Two minutes are 40 ticks of 3 s, well past the longest wait, so a repeated notice would have
    // shown up.
    rigs.server.advance(std::chrono::minutes {2});
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "GAME-FINIE|"), 1);
}

} // namespace
} // namespace corvandel::testing
