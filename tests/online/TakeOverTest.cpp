// SPDX-License-Identifier: GPL-3.0-or-later
// A link lost, or a peer fallen silent, at any step of a deal: the player lets the computer go
// on, and the game runs offline to its winner with the cards already dealt; or the player
// cancels it.

#include "rig/OnlineRig.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::GamePhase;
using engine::PlayTurn;
using engine::StartCardCutState;
using online::LinkRole;
using std::chrono::milliseconds;

// Plays two linked rigs up to a moment that a predicate recognizes on one of them, breaks the link
// there and drives that rig on alone. Each row of the table runs twice, once with the peer's end
// closed and once with the peer merely silent. The answer to the lost-link panel has to be
// installed before the link is lost, because the panel can open inside the call that closes it.
// The edge tests reach narrower states themselves and take over or cancel from there.
constexpr milliseconds kTakeOverStep {50};

using Moment = bool (*)(const OnlineRig&);

struct PhaseRow
{
    const char* name;
    LinkRole survivor;
    // A plain function pointer, which lets the table be constexpr. It takes a const rig, so it can
    // be asked again and again between clicks.
    Moment moment;
};

// In the cut for the deal, ComputerCutDone stands for the Server's cut on both tables, although
// Computer is otherwise the opponent. Here the Server has cut and the Client's value is still
// empty.
bool serverWaitsForTheClientsCut(const OnlineRig& rig)
{
    const engine::EngineState& s = rig.state();
    return s.GamePhase == GamePhase::LowCardDeals && s.ComputerCutDone && s.PlayerCutValue.empty();
}

// The same flag read on the Client's table: the Server cuts first, so an unset flag means that the
// Client is waiting.
bool clientWaitsForTheServersCut(const OnlineRig& rig)
{
    const engine::EngineState& s = rig.state();
    return s.GamePhase == GamePhase::LowCardDeals && !s.ComputerCutDone;
}

bool shuffleButtonWaits(const OnlineRig& rig)
{
    return rig.state().GamePhase == GamePhase::LblShuffleDeal && !rig.state().HandsDealt;
}

// HandsDealt narrows the wait to the one before a deal; the wait state alone does not say what is
// awaited.
bool waitsForTheDealersDeck(const OnlineRig& rig)
{
    return rig.mailbox.PeerWaitState == "wait" && !rig.state().HandsDealt;
}

bool dealsALaterDeal(const OnlineRig& rig)
{
    return rig.state().GamePhase == GamePhase::ShuffleDeck;
}

// DiscardAllowed is false once the throws are made; HandsDealt rules out a table where no hands
// lie yet.
bool threwAndWaitsForTheOpponentsThrows(const OnlineRig& rig)
{
    const engine::EngineState& s = rig.state();
    return s.GamePhase == GamePhase::Discard2Cards && !s.DiscardAllowed && s.HandsDealt;
}

bool throwsNotYetMade(const OnlineRig& rig)
{
    const engine::EngineState& s = rig.state();
    return s.GamePhase == GamePhase::Discard2Cards && s.DiscardAllowed && s.PlayerThrow1 == 0;
}

bool opponentToCutTheStartCard(const OnlineRig& rig)
{
    return rig.state().StartCardCutState == StartCardCutState::Wait4StartCard;
}

// Either PlayTurn value leaves the opponent to play, so both count; testing one alone could pass
// over the first such moment.
bool opponentToPlay(const OnlineRig& rig)
{
    const engine::EngineState& s = rig.state();
    return s.GamePhase == GamePhase::PlayACard && s.play.NextToPlay == Side::Computer
        && (s.PlayTurn == PlayTurn::PCthinkAgain || s.PlayTurn == PlayTurn::PCFirstCard);
}

bool opponentSaidGo(const OnlineRig& rig)
{
    return rig.state().GamePhase == GamePhase::PlayACard
        && rig.state().PlayTurn == PlayTurn::PCsaysGO;
}

bool inTheShow(const OnlineRig& rig)
{
    return rig.state().GamePhase == GamePhase::CountHandPoints;
}

// Most predicates serve both roles, one row each. The two cut predicates fit one role only, since
// the Server cuts first.
constexpr PhaseRow kPhaseRows[] {
    {"ServerWaitsForTheClientsCut", LinkRole::Server, serverWaitsForTheClientsCut},
    {"ClientWaitsForTheServersCut", LinkRole::Client, clientWaitsForTheServersCut},
    {"ServerAtTheShuffleButton", LinkRole::Server, shuffleButtonWaits},
    {"ClientAtTheShuffleButton", LinkRole::Client, shuffleButtonWaits},
    {"ServerWaitsForTheDeck", LinkRole::Server, waitsForTheDealersDeck},
    {"ClientWaitsForTheDeck", LinkRole::Client, waitsForTheDealersDeck},
    {"ServerDealsALaterDeal", LinkRole::Server, dealsALaterDeal},
    {"ClientDealsALaterDeal", LinkRole::Client, dealsALaterDeal},
    {"ServerBeforeItsThrows", LinkRole::Server, throwsNotYetMade},
    {"ServerAfterItsThrows", LinkRole::Server, threwAndWaitsForTheOpponentsThrows},
    {"ClientAfterItsThrows", LinkRole::Client, threwAndWaitsForTheOpponentsThrows},
    {"ServerWaitsForTheStartCard", LinkRole::Server, opponentToCutTheStartCard},
    {"ClientWaitsForTheStartCard", LinkRole::Client, opponentToCutTheStartCard},
    {"ServerWaitsForACard", LinkRole::Server, opponentToPlay},
    {"ClientWaitsForACard", LinkRole::Client, opponentToPlay},
    {"ServerAfterTheOpponentsGo", LinkRole::Server, opponentSaidGo},
    {"ClientAfterTheOpponentsGo", LinkRole::Client, opponentSaidGo},
    {"ServerInTheShow", LinkRole::Server, inTheShow},
    {"ClientInTheShow", LinkRole::Client, inTheShow},
};

// Closed tells the survivor's socket at once that the peer is gone. Silent tells it nothing, so
// the survivor has to find out as time passes.
enum class Loss
{
    Closed,
    Silent,
};

class TakeOverTest : public ::testing::TestWithParam<PhaseRow>
{
protected:
    OnlineRig& survivor()
    {
        return GetParam().survivor == LinkRole::Server ? rigs.server : rigs.client;
    }
    OnlineRig& peer()
    {
        return GetParam().survivor == LinkRole::Server ? rigs.client : rigs.server;
    }

    // The survivor's player clicks at once; the peer's moves come only from its move limit,
    // so that the survivor waits on the peer at every step.
    void playUntilTheMoment()
    {
        rigs.begin();
        for (milliseconds passed {0}; passed < std::chrono::hours {2}; passed += kTakeOverStep) {
            // Asked before any click, since the moment may already have come and a click could
            // move the game past it.
            if (GetParam().moment(survivor())) {
                return;
            }
            // The moment is asked again before each click, and pump() runs after each one, so a
            // chain of clicks within one step cannot overshoot it.
            while (!GetParam().moment(survivor()) && survivor().playerActs()) {
                rigs.pump();
            }
            // The loop above ends either at the moment or when nothing is left to click; only in
            // the second case may time go on.
            if (GetParam().moment(survivor())) {
                return;
            }
            rigs.advance(kTakeOverStep);
            ASSERT_FALSE(survivor().state().NoGameRunning) << "the game ended first";
        }
        FAIL() << "the moment never came";
    }

    // The player answers the lost-link panel with PC continue.
    void letTheComputerGoOn()
    {
        OnlineRig& side = survivor();
        // The handler outlives this function, but side refers to a rig held by the fixture, so the
        // capture stays valid.
        side.lobby.onOpening = [&side] {
            // Posted, so that the take-over runs after the opening has returned and not inside it.
            side.desktop.post([&side] {
                side.mailbox.LinkState.clear();
                side.online.PC_Take_Over();
            });
        };
    }

    void loseTheLink(Loss loss)
    {
        // Cutting comes first in both cases, so nothing more from the peer's rig reaches the
        // survivor; the close is then reported on the survivor's own end.
        rigs.cut();
        if (loss == Loss::Closed) {
            survivor().ownEnd().peerCloses();
        }
    }

    // The survivor plays on alone until its game ends; false when it never does.
    bool playOnAlone()
    {
        OnlineRig& side = survivor();
        for (milliseconds passed {0}; passed < std::chrono::hours {2}; passed += kTakeOverStep) {
            side.playerActs();
            side.advance(kTakeOverStep);
            const std::vector<std::string> broken = side.brokenInvariants();
            // The ASSERT macros need a function that returns void, so the failure is recorded here
            // and the return is written out below.
            EXPECT_TRUE(broken.empty()) << broken.front();
            if (!broken.empty()) {
                return false;
            }
            // A cancelled game stops too, but without a winner, and gives false.
            if (side.state().NoGameRunning && side.state().GamePhase == GamePhase::None) {
                return side.state().Winner != Side::None;
            }
        }
        return false;
    }

    LinkedRigs rigs {71, 72};
};

TEST_P(TakeOverTest, AfterALostLinkTheComputerFinishesTheGame)
{
    playUntilTheMoment();
    letTheComputerGoOn();
    loseTheLink(Loss::Closed);
    OnlineRig& side = survivor();
    // No time has passed since the link was lost: the panel opened and was answered within that
    // call.
    ASSERT_EQ(side.lobby.openings.size(), 1U);
    // Only the common start is compared, as the rows cover both roles.
    EXPECT_TRUE(side.lobby.openings.front().starts_with("Connection-Lost-Tell-"));
    EXPECT_FALSE(side.mailbox.OnlineGame);
    EXPECT_EQ(side.mailbox.MyRole, "");
    EXPECT_EQ(side.mailbox.PendingPlayerAction, "");
    // Left enabled, these timers could go on acting for a peer that is gone.
    EXPECT_FALSE(side.timers().TimerConfirmSent.enabled());
    EXPECT_FALSE(side.timers().TimerNeedData.enabled());
    EXPECT_TRUE(playOnAlone());
}

TEST_P(TakeOverTest, AfterThePeerFallsSilentTheComputerFinishesTheGame)
{
    playUntilTheMoment();
    letTheComputerGoOn();
    loseTheLink(Loss::Silent);
    EXPECT_TRUE(playOnAlone());
    // Checked after the game, not before it: a silent peer is noticed only while playOnAlone()
    // lets time pass.
    EXPECT_EQ(survivor().lobby.openings.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(TakeOverTest,
    TakeOverTest,
    ::testing::ValuesIn(kPhaseRows),
    [](const ::testing::TestParamInfo<PhaseRow>& info) { return std::string(info.param.name); });

TEST(TakeOverEdgeTest, CancelAfterALostLinkEndsTheGameAndFreesTheTable)
{
    LinkedRigs rigs(81, 82);
    rigs.begin();
    for (int step = 0; step < 400 && rigs.client.state().GamePhase != GamePhase::LblShuffleDeal;
         ++step) {
        rigs.playersAct();
        rigs.advance(kTakeOverStep);
    }
    OnlineRig& side = rigs.client;
    // Unlike letTheComputerGoOn(), this answers inside the opening itself, so the cancel runs
    // while the lost link is still being handled.
    side.lobby.onOpening = [&side] {
        side.mailbox.LinkState.clear();
        side.mailbox.clearOpponent();
        side.online.LblCancelGame_Click();
    };
    rigs.cut();
    side.ownEnd().peerCloses();
    EXPECT_TRUE(side.state().NoGameRunning);
    EXPECT_TRUE(side.form1.enabled());
    EXPECT_EQ(side.mailbox.PendingPlayerAction, "");
    EXPECT_FALSE(side.timers().Timer2PyrLimit.enabled());
    // A further minute, twice the move limit, in which no timer may open the panel again.
    side.advance(milliseconds {60000});
    EXPECT_EQ(side.lobby.openings.size(), 1U);
}

TEST(TakeOverEdgeTest, TheTakeOverAfterThePlayersThrowsThrowsNothingTwice)
{
    LinkedRigs rigs(91, 92);
    rigs.begin();
    OnlineRig& side = rigs.server;
    for (int step = 0; step < 20000 && !threwAndWaitsForTheOpponentsThrows(side); ++step) {
        // Only the Server's player clicks, so the Client's throws stay outstanding while the
        // Server's are made.
        while (side.playerActs()) {
            rigs.pump();
        }
        rigs.advance(kTakeOverStep);
    }
    ASSERT_TRUE(threwAndWaitsForTheOpponentsThrows(side));
    // Taken after the throws: the four cards left in the hand, with slot 1 stored at index 0.
    std::vector<int> keptRanks;
    for (int slot = 1; slot <= 4; ++slot) {
        keptRanks.push_back(side.state().PlayerRanks[slot]);
    }
    rigs.cut();
    side.online.PC_Take_Over();
    side.advance(milliseconds {5000});
    EXPECT_EQ(side.state().GamePhase, GamePhase::CutStartCard);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(side.state().PlayerRanks[slot], keptRanks[static_cast<std::size_t>(slot - 1)]);
        // All four crib slots must be filled: the player's two throws were kept and the computer
        // added its own two.
        EXPECT_NE(side.state().CribRanks[slot], 0);
    }
    EXPECT_TRUE(side.brokenInvariants().empty());
}

TEST(TakeOverEdgeTest, TakingOverWhileTheOpponentWasToCutLetsTheComputerCut)
{
    LinkedRigs rigs(101, 102);
    rigs.begin();
    OnlineRig* side = nullptr;
    for (int step = 0; step < 40000 && side == nullptr; ++step) {
        rigs.playersAct();
        rigs.advance(kTakeOverStep);
        // Either side may be the one waiting for the cut, so both are looked at after each step.
        for (OnlineRig* candidate : {&rigs.server, &rigs.client}) {
            if (opponentToCutTheStartCard(*candidate)) {
                side = candidate;
            }
        }
    }
    ASSERT_NE(side, nullptr);
    rigs.cut();
    side->online.PC_Take_Over();
    // Caption and state are checked before time advances: the take-over itself hands the cut to
    // the computer, which then makes it within the 2.5 s below.
    EXPECT_EQ(side->table().Lblinfo2.caption(), "PC will Cut the Cards to Find the Start-Card");
    EXPECT_EQ(side->state().StartCardCutState, StartCardCutState::PCdo);
    side->advance(milliseconds {10 * 250});
    EXPECT_EQ(side->state().GamePhase, GamePhase::PlayACard);
    EXPECT_NE(side->state().StartCardRank, 0);
}

TEST(TakeOverEdgeTest, TakingOverWhenNoGameRunsCancelsTheGameState)
{
    // A single rig on which begin() is never called, so there is no game for the computer to
    // continue and the take-over ends as a cancel.
    OnlineRig rig(5, LinkRole::Client);
    rig.online.PC_Take_Over();
    EXPECT_TRUE(rig.state().NoGameRunning);
    EXPECT_EQ(rig.table().LblAnnouncePts.caption(), "Game Canceled");
}

} // namespace
} // namespace corvandel::testing
