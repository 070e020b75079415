// SPDX-License-Identifier: GPL-3.0-or-later
// A peer that sends what does not fit: a kind the role never sends, numbers out of range, a deck
// with a card twice, bytes that begin no message, and well-formed messages of a step long past.
// None of it is applied: the tables hold their invariants, keep showing the same game and reach
// the same winner, and the link holds.

#include "rig/DealRecorder.h"
#include "rig/OnlineRig.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::GamePhase;
using online::LinkRole;
using std::chrono::milliseconds;

// Steps two linked rigs through a game, 50 ms at a time, and hands one of them a text as if its
// peer had sent it. The parameterized test injects its row's text once during the play, compares
// the target's state around that call, then records both tables to the end and compares them. The
// two single tests search for a fitting moment, cut the link and deliver "Card-Played" texts by
// hand, so that what follows comes from the Server's rig alone. Each search stops stepping as soon
// as it finds its moment, because the chosen slot only fits the table as it then stands.
constexpr milliseconds kPeerStep {50};

// Writes the cards 1 to 52 in order, each followed by "|", then the tail. With cardTwice the last
// number becomes 1 again: there are still 52 entries, but 1 comes twice and 52 is absent, so the
// count alone cannot give the deck away.
std::string deckText(const std::string& cutAndSubtype, bool cardTwice)
{
    std::string text = "New-Deck|";
    for (int card = 1; card <= 52; ++card) {
        text += std::to_string(cardTwice && card == 52 ? 1 : card) + "|";
    }
    return text + cutAndSubtype;
}

struct InjectionRow
{
    const char* name;
    // The rig that receives the text, not the one that would have sent it.
    LinkRole target;
    const char* text; // "" for the deck rows
    // Read only when text is empty, together with deckCardTwice.
    const char* deckTail;
    bool deckCardTwice;
};

constexpr InjectionRow kInjections[] {
    {"AFirstCutDeckDuringThePlay", LinkRole::Client, "", "17|Player-1-Cut", false},
    {"ANewDeckDuringThePlay", LinkRole::Server, "", "0|P2-New-Deck", false},
    {"ADeckWithACardTwice", LinkRole::Client, "", "0|P1-New-Deck", true},
    {"ThrowsDuringThePlay", LinkRole::Client, "Discards|1|2", "", false},
    {"ThrowsOfOnePosition", LinkRole::Server, "Discards|3|3", "", false},
    {"AStartCardDuringThePlay", LinkRole::Server, "Start-Card|20", "", false},
    {"AStartCardAmongTheDealtCards", LinkRole::Client, "Start-Card|9", "", false},
    {"AClientsCutSentToTheClient", LinkRole::Client, "Player-2-Cut|17", "", false},
    {"ACutDuringThePlay", LinkRole::Server, "Player-2-Cut|17", "", false},
    {"ACardOffTheHand", LinkRole::Server, "Card-Played|7", "", false},
    {"AnEndNoticeToTheServer", LinkRole::Server, "GAME-FINIE|", "", false},
    {"AnEndNoticeDuringTheGame", LinkRole::Client, "GAME-FINIE|", "", false},
    {"AnAnswerToNothing", LinkRole::Client, "RECUE|Confirmation", "", false},
    {"BytesOfNoMessage", LinkRole::Server, "%%$$ not a message $$%%", "", false},
    {"AnUnknownAgreementText", LinkRole::Client, "Request|Shall We Dance", "", false},
};

class ScriptedPeerTest : public ::testing::TestWithParam<InjectionRow>
{ };

TEST_P(ScriptedPeerTest, WhatDoesNotFitIsNeverAppliedAndTheGameGoesOnAlike)
{
    const InjectionRow& row = GetParam();
    LinkedRigs rigs(121, 122);
    rigs.begin();
    OnlineRig& target = row.target == LinkRole::Server ? rigs.server : rigs.client;
    DealRecorder serverViews;
    DealRecorder clientViews;
    bool injected = false;
    bool bothEnded = false;
    // Two hours of rig time make at most 144000 steps; a game that never ends fails at the
    // bothEnded check instead of hanging the test.
    for (milliseconds passed {0}; passed < std::chrono::hours {2} && !bothEnded;
         passed += kPeerStep) {
        // Looked at before the players act, so the text lands on the table just as the previous
        // step left it.
        if (!injected && target.state().GamePhase == GamePhase::PlayACard) {
            const std::string text = std::string(row.text).empty()
                ? deckText(row.deckTail, row.deckCardTwice)
                : row.text;
            // Both inboxes are joined so that one check serves either role. They are compared with
            // their earlier content rather than with "", since something may already wait there.
            const std::string inbox = target.mailbox.ClientInbox + target.mailbox.ServerInbox;
            // A copy, not a reference: a reference would compare the state with itself after
            // arrive(). These checks see only what happens during the call; later effects show up
            // in the recorded views.
            const engine::EngineState before = target.state();
            target.arrive(text);
            injected = true;
            EXPECT_EQ(target.mailbox.ClientInbox + target.mailbox.ServerInbox, inbox);
            EXPECT_EQ(target.state().PlayerScore, before.PlayerScore);
            EXPECT_EQ(target.state().ComputerScore, before.ComputerScore);
            EXPECT_EQ(target.state().play.PlayCount, before.play.PlayCount);
            EXPECT_EQ(target.state().DeckOrder, before.DeckOrder);
        }
        rigs.playersAct();
        rigs.advance(kPeerStep);
        serverViews.look(rigs.server.state());
        clientViews.look(rigs.client.state());
        // Both sides are checked, since a bad text taken by one table could also upset the other
        // through the messages that follow.
        for (OnlineRig* side : {&rigs.server, &rigs.client}) {
            const std::vector<std::string> broken = side->brokenInvariants();
            // GoogleTest evaluates the streamed message only on failure, so front() is not called
            // on an empty list.
            ASSERT_TRUE(broken.empty()) << broken.front();
            // OnlineGame may drop once the game is over; before that, a false value means the link
            // was lost.
            ASSERT_TRUE(side->mailbox.OnlineGame || side->state().NoGameRunning) << "the link held";
        }
        // The phase alone is not enough: without a winner, GamePhase::None does not count as a
        // finished game.
        bothEnded = rigs.server.state().GamePhase == GamePhase::None
            && rigs.client.state().GamePhase == GamePhase::None
            && rigs.server.state().Winner != Side::None;
    }
    ASSERT_TRUE(injected);
    ASSERT_TRUE(bothEnded);
    // Asserted before the loop, which indexes both lists by the Server's size.
    ASSERT_EQ(serverViews.views.size(), clientViews.views.size());
    for (std::size_t i = 0; i < serverViews.views.size(); ++i) {
        // Each table shows its own player as Player and the other as Computer, so one of the views
        // must be mirrored before they can be equal.
        EXPECT_EQ(serverViews.views[i], mirrored(clientViews.views[i])) << "view " << i;
    }
    EXPECT_EQ(rigs.server.state().Winner, common::otherSide(rigs.client.state().Winner));
    EXPECT_TRUE(rigs.server.lobby.panels.empty());
    EXPECT_TRUE(rigs.client.lobby.panels.empty());
}

INSTANTIATE_TEST_SUITE_P(ScriptedPeerTest,
    ScriptedPeerTest,
    ::testing::ValuesIn(kInjections),
    [](const ::testing::TestParamInfo<InjectionRow>& info) {
        return std::string(info.param.name);
    });

TEST(ScriptedPeerTest, AReceivedCardThatPasses31IsBrokenPeerDataAndTheComputerPlaysIt)
{
    // The Server waits for the Client's card; the Client's table is bypassed and a card that
    // passes the count is sent in its place.
    LinkedRigs rigs(131, 132);
    rigs.begin();
    OnlineRig& server = rigs.server;
    int tooHigh = 0;
    for (int step = 0; step < 200000 && tooHigh == 0; ++step) {
        const engine::EngineState& s = server.state();
        const bool waitsForCard = s.GamePhase == GamePhase::PlayACard
            && s.play.NextToPlay == Side::Computer && s.PlayTurn == engine::PlayTurn::PCthinkAgain;
        // Slots run from 1 to 4: ComputerCardInHand is indexed from 0, ComputerValues by the slot
        // itself. With a count of 25, a card worth 10 would make 35 and is chosen.
        for (int slot = 1; waitsForCard && slot <= 4 && tooHigh == 0; ++slot) {
            if (s.play.ComputerCardInHand[static_cast<std::size_t>(slot - 1)]
                && s.play.PlayCount + s.ComputerValues[slot] > 31) {
                tooHigh = slot;
            }
        }
        if (tooHigh == 0) {
            rigs.playersAct();
            rigs.advance(kPeerStep);
        }
    }
    ASSERT_NE(tooHigh, 0);
    rigs.cut();
    // Set before the text arrives, since the lobby may open while it is handled. The take-over is
    // posted, so it does not run inside the opening itself.
    server.lobby.onOpening = [&server] {
        server.desktop.post([&server] {
            server.mailbox.LinkState.clear();
            server.online.PC_Take_Over();
        });
    };
    server.arrive("Card-Played|" + std::to_string(tooHigh));
    server.advance(milliseconds {2500});
    EXPECT_EQ(server.lobby.openings, std::vector<std::string> {"Connection-Lost-Tell-Server"});
    EXPECT_FALSE(server.mailbox.OnlineGame);
    EXPECT_LE(server.state().play.PlayCount, 31) << "the card was never played";
    // Only the Server acts and advances from here on; the Client's rig takes no further part.
    for (int step = 0; step < 200000 && !server.state().NoGameRunning; ++step) {
        server.playerActs();
        server.advance(kPeerStep);
        const std::vector<std::string> broken = server.brokenInvariants();
        ASSERT_TRUE(broken.empty()) << broken.front();
    }
    // NoGameRunning also follows a cancelled game, so the winner is what shows that it was played
    // out.
    EXPECT_NE(server.state().Winner, Side::None);
}

TEST(ScriptedPeerTest, AMessageForLaterWaitsOnceAndItsRepeatsLoseTheLink)
{
    // The Server's player is to play: a card of the Client's is for later.
    LinkedRigs rigs(141, 142);
    rigs.begin();
    OnlineRig& server = rigs.server;
    const engine::EngineState& s = server.state();
    int held = 0;
    for (int step = 0; step < 200000 && held == 0; ++step) {
        if (server.mailbox.PendingPlayerAction == "Play-A-Card" && s.play.ComputerCardsPlayed < 4) {
            // Runs downwards without a break, so the lowest held slot wins: with cards in 2 and 4,
            // held becomes 4, stays 4 at slot 3, then becomes 2 and stays so.
            for (int slot = 4; slot >= 1; --slot) {
                held = s.play.ComputerCardInHand[static_cast<std::size_t>(slot - 1)] ? slot : held;
            }
        }
        if (held == 0) {
            rigs.playersAct();
            rigs.advance(kPeerStep);
        }
    }
    ASSERT_NE(held, 0);
    rigs.cut();
    const std::string card = "Card-Played|" + std::to_string(held);
    server.arrive(card);
    // The early card is confirmed like any other, though it is only kept for later.
    EXPECT_EQ(server.takeSent(), std::vector<std::string> {"RECUE|Confirmation"});
    EXPECT_EQ(server.online.state().undelivered.size(), 1U);
    server.arrive(card);
    server.arrive(card);
    EXPECT_EQ(server.online.state().undelivered.size(), 1U) << "one waits of each kind";
    EXPECT_EQ(server.ownEnd().state(), platform::PeerSocketState::Connected);
    // The fourth copy: the first was kept, two repeats were dropped with the link still up, and
    // this third repeat closes it.
    server.arrive(card);
    EXPECT_EQ(server.ownEnd().state(), platform::PeerSocketState::Closed);
    EXPECT_EQ(server.lobby.openings, std::vector<std::string> {"Connection-Lost-Tell-Server"});
}

} // namespace
} // namespace corvandel::testing
