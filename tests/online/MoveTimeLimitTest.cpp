// SPDX-License-Identifier: GPL-3.0-or-later
// The move countdown of an online game: its texts in both languages, its tooltips, and the move
// made for the player at the time-out, for every move a player owes.

#include "online/MoveTimeLimit.h"

#include "engine/EngineState.h"
#include "forms/Input.h"
#include "rig/OnlineRig.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using engine::GamePhase;
using online::LinkRole;
using std::chrono::milliseconds;

// Steps simulated tables through time and checks what the move countdown shows and what happens
// when it runs out. Parameter tables supply the languages, the owed actions with their link roles,
// and the die values. The forced-move tests play a linked game up to the wanted action with
// playUntilOwed and then let the time pass without a click; other tests set the mailbox or an
// engine state by hand. PendingPlayerAction in the mailbox is the shared state they turn on: it
// names the move owed, and the caption, the timer state and the window lock are checked against
// it.
constexpr milliseconds kLimitStep {50};

// Steps a linked game, the players clicking unless a side owes `action`, until `side` owes it.
bool playUntilOwed(LinkedRigs& rigs, OnlineRig& side, const std::string& action)
{
    for (int step = 0; step < 80000; ++step) {
        // Checked before anyone clicks, so a successful return leaves the wanted move still
        // unmade. The bound of 80000 steps of 50 ms is 4000 simulated seconds.
        if (side.mailbox.PendingPlayerAction == action) {
            return true;
        }
        for (OnlineRig* each : {&rigs.server, &rigs.client}) {
            // The tested side is not clicked while it owes anything, so an earlier move of another
            // kind is left to its move limit. The other side clicks freely.
            if (each != &side || side.mailbox.PendingPlayerAction.empty()) {
                while (each->playerActs()) {
                    rigs.pump();
                }
            }
        }
        rigs.advance(kLimitStep);
        // A finished game can no longer owe the action, so the search gives up here and the
        // caller's ASSERT reports it.
        if (side.state().NoGameRunning) {
            return false;
        }
    }
    return false;
}

// One language with the whole caption at the start of the countdown and one second later.
struct LanguageRow
{
    const char* name;
    bool french;
    const char* first;
    const char* second;
};

// The French caption changes its wording as well as its number after the first second, so a row
// holds both texts in full.
constexpr LanguageRow kLanguageRows[] {
    {"English", false, "Time to Play = 30", "Time to Play = 29"},
    {"French", true, "Temps à Jouer = 30", "Temps Limite = 29"},
};

class CountdownTextTest : public ::testing::TestWithParam<LanguageRow>
{ };

TEST_P(CountdownTextTest, TheCountdownShowsTheFullTimeThenCountsDownEachSecond)
{
    OnlineRig rig(7, LinkRole::Server);
    rig.settings.french = GetParam().french;
    rig.connect();
    rig.beginOnlineGame();
    // Long enough for the cut to be owed, yet less than one second into its countdown, since the
    // caption must still read 30.
    rig.advance(milliseconds {2500});
    ASSERT_EQ(rig.mailbox.PendingPlayerAction, "Cut-LowCardDeals");
    EXPECT_EQ(rig.table().Lbl2PyrLimit.caption(), GetParam().first);
    EXPECT_TRUE(rig.table().Lbl2PyrLimit.visible());
    EXPECT_EQ(rig.table().ImgPlyrCard[1].toolTipText(), "");
    rig.advance(milliseconds {1000});
    EXPECT_EQ(rig.table().Lbl2PyrLimit.caption(), GetParam().second);
    // The tooltips carry the bare number, so one expectation serves both languages.
    EXPECT_EQ(rig.table().ImgHandCardPlyr[4].toolTipText(), "29");
    EXPECT_EQ(rig.table().ImgBackPyrCards.toolTipText(), "29");
    EXPECT_EQ(rig.online.state().MoveTimerState, online::CountdownState::countdown);
}

INSTANTIATE_TEST_SUITE_P(MoveTimeLimitTest,
    CountdownTextTest,
    ::testing::ValuesIn(kLanguageRows),
    [](const ::testing::TestParamInfo<LanguageRow>& info) { return std::string(info.param.name); });

// One owed action on one side of the link. The action is compared as exact text, both to find the
// moment and to choose the checks after the time-out.
struct ForcedRow
{
    const char* name;
    LinkRole role;
    const char* action;
};

// Six actions, each owed once by the server and once by the client.
constexpr ForcedRow kForcedRows[] {
    {"ServerCutForTheDeal", LinkRole::Server, "Cut-LowCardDeals"},
    {"ClientCutForTheDeal", LinkRole::Client, "Cut-LowCardDeals"},
    {"ServerShuffle", LinkRole::Server, "LblShuffleDeal"},
    {"ClientShuffle", LinkRole::Client, "LblShuffleDeal"},
    {"ServerThrows", LinkRole::Server, "Discard2Cards"},
    {"ClientThrows", LinkRole::Client, "Discard2Cards"},
    {"ServerStartCard", LinkRole::Server, "Cut-StartCard"},
    {"ClientStartCard", LinkRole::Client, "Cut-StartCard"},
    {"ServerPlay", LinkRole::Server, "Play-A-Card"},
    {"ClientPlay", LinkRole::Client, "Play-A-Card"},
    {"ServerDeal", LinkRole::Server, "New-Deal-Now"},
    {"ClientDeal", LinkRole::Client, "New-Deal-Now"},
};

class ForcedMoveTest : public ::testing::TestWithParam<ForcedRow>
{ };

TEST_P(ForcedMoveTest, ThirtySecondsAfterTheCountdownStartsTheMoveIsMadeForThePlayer)
{
    LinkedRigs rigs(17, 18);
    rigs.begin();
    OnlineRig& side = GetParam().role == LinkRole::Server ? rigs.server : rigs.client;
    ASSERT_TRUE(playUntilOwed(rigs, side, GetParam().action));
    // A copy, not a reference: the engine changes its state during the time-out, and the card
    // count from before is needed afterwards.
    const engine::EngineState before = side.state();
    const int laidBefore = before.play.PlayerCardsPlayed;
    // The countdown started within the last step.
    for (OnlineRig* each : {&rigs.server, &rigs.client}) {
        // At most one 50 ms step has already run, so this reaches 29,900 to 29,950 ms: 29 whole
        // seconds are gone and the caption reads 1. The 100 ms that follow carry it to 30,000 ms
        // or just past.
        each->advance(milliseconds {29900});
    }
    EXPECT_EQ(side.mailbox.PendingPlayerAction, GetParam().action) << "not before its time";
    EXPECT_EQ(side.table().Lbl2PyrLimit.caption(), "Time to Play = 1");
    for (OnlineRig* each : {&rigs.server, &rigs.client}) {
        each->advance(milliseconds {100});
    }
    rigs.pump();
    const engine::EngineState& after = side.state();
    // The countdown of this move is over; the next move owed starts a countdown of its own.
    EXPECT_NE(side.online.state().MoveTimerState, online::CountdownState::ForcePlay);
    // The same action may be owed again at once, as when the next card is also this player's. Then
    // a caption back at 30 shows that the earlier move was made.
    EXPECT_TRUE(side.mailbox.PendingPlayerAction != GetParam().action
        || side.table().Lbl2PyrLimit.caption() == "Time to Play = 30");
    const std::string action = GetParam().action;
    if (action == "Cut-LowCardDeals" && GetParam().role == LinkRole::Server) {
        EXPECT_FALSE(after.ComputerCutValue.empty());
    } else if (action == "Cut-LowCardDeals") {
        // Staying in the cutting phase is allowed when the cut has to be repeated.
        EXPECT_TRUE(after.GamePhase != GamePhase::LowCardDeals
            || after.CutForDealState == engine::CutForDealState::CutAgain);
    } else if (action == "LblShuffleDeal") {
        // Either the cards are dealt already or this table is waiting for its peer.
        EXPECT_TRUE(after.HandsDealt || side.mailbox.PeerWaitState == "wait");
    } else if (action == "Discard2Cards") {
        EXPECT_FALSE(after.DiscardAllowed);
        // Two different positions mean two cards were thrown, and a rank other than 0 shows that
        // the player's first crib slot was filled.
        EXPECT_NE(after.PlayerThrow1, after.PlayerThrow2);
        EXPECT_NE(after.CribRanks[after.PlayerFirstCribSlot], 0);
    } else if (action == "Cut-StartCard") {
        EXPECT_NE(after.StartCardCutState, engine::StartCardCutState::Playerdo);
    } else if (action == "Play-A-Card") {
        // Exactly one card is laid for the player, and the forced card has to respect the limit of
        // 31 too.
        EXPECT_EQ(after.play.PlayerCardsPlayed, laidBefore + 1);
        EXPECT_LE(after.play.PlayCount, 31);
    } else {
        // New-Deal-Now is the one action left for this branch; a new row with another action would
        // also land here.
        EXPECT_FALSE(after.DealPending);
    }
    EXPECT_TRUE(side.brokenInvariants().empty());
}

INSTANTIATE_TEST_SUITE_P(MoveTimeLimitTest,
    ForcedMoveTest,
    ::testing::ValuesIn(kForcedRows),
    [](const ::testing::TestParamInfo<ForcedRow>& info) { return std::string(info.param.name); });

struct ThrowRow
{
    const char* name;
    int firstDie;
    int secondDie;
    std::array<int, 2> thrown;
};

// A second die equal to the first moves on to the next position, and past 6 it wraps to 1: 3 and 3
// give 3 and 4, while 6 and 6 give 6 and 1. Different dice are used as they fall.
constexpr ThrowRow kThrowRows[] {
    {"SixAndSix", 6, 6, {6, 1}},
    {"ThreeAndThree", 3, 3, {3, 4}},
    {"TwoAndFive", 2, 5, {2, 5}},
    {"OneAndOne", 1, 1, {1, 2}},
};

class ForcedThrowsTest : public ::testing::TestWithParam<ThrowRow>
{ };

TEST_P(ForcedThrowsTest, ForcedThrowsNeverNameOnePositionTwice)
{
    const ThrowRow& row = GetParam();
    EXPECT_EQ(online::MoveTimeLimit::forcedThrows(row.firstDie, row.secondDie), row.thrown);
}

INSTANTIATE_TEST_SUITE_P(MoveTimeLimitTest,
    ForcedThrowsTest,
    ::testing::ValuesIn(kThrowRows),
    [](const ::testing::TestParamInfo<ThrowRow>& info) { return std::string(info.param.name); });

TEST(MoveTimeLimitTest, AtACountOf25OnlyTheSixFitsAmongTenNineAndSix)
{
    engine::EngineState table;
    table.play.PlayCount = 25;
    // The flags count from 0 and the values from 1, so the false flag belongs to PlayerValues[4].
    // That ace would fit at 26 but is no longer in the hand.
    table.play.PlayerCardInHand = {true, true, true, false};
    table.PlayerValues[1] = 10;
    table.PlayerValues[2] = 9;
    table.PlayerValues[3] = 6;
    table.PlayerValues[4] = 1;
    // Ten gives 35 and nine gives 34, while six gives exactly 31, which is allowed. The result
    // names the slot counted from 1.
    EXPECT_EQ(online::MoveTimeLimit::cardsThatFit(table), std::vector<int> {3});
}

TEST(MoveTimeLimitTest, ATimeOutWithNoMoveOwedPlaysNothingAndLeavesTheWindowFree)
{
    OnlineRig rig(9, LinkRole::Client);
    rig.connect();
    rig.beginOnlineGame();
    rig.mailbox.PendingPlayerAction = "Cut-StartCard";
    rig.online.UpdateMoveCountdown();
    // The action was set just to start the countdown; clearing it makes the time run out with
    // nothing to play.
    rig.mailbox.PendingPlayerAction.clear();
    const engine::GamePhase phase = rig.state().GamePhase;
    rig.advance(milliseconds {30000});
    EXPECT_FALSE(rig.table().Lbl2PyrLimit.visible());
    EXPECT_TRUE(rig.form1.enabled());
    EXPECT_EQ(rig.state().GamePhase, phase);
    EXPECT_EQ(rig.online.state().MoveTimerState, online::CountdownState::None);
}

TEST(MoveTimeLimitTest, OfflineTheCountdownHidesAndForgetsTheOwedMove)
{
    OnlineRig rig(9, LinkRole::Client);
    // No online game has begun on this rig, so even with the limit switched on and a move owed,
    // the update must hide the label, drop the action and put the count back to 30.
    rig.mailbox.MoveTimeLimitOn = true;
    rig.mailbox.PendingPlayerAction = "Play-A-Card";
    rig.table().Lbl2PyrLimit.setVisible(true);
    rig.online.UpdateMoveCountdown();
    EXPECT_FALSE(rig.table().Lbl2PyrLimit.visible());
    EXPECT_EQ(rig.mailbox.PendingPlayerAction, "");
    EXPECT_EQ(rig.mailbox.MoveCountdown, 30);
}

TEST(MoveTimeLimitTest, ACardRefusedForPassing31LeavesTheCountdownRunning)
{
    LinkedRigs rigs(27, 28);
    rigs.begin();
    OnlineRig* side = nullptr;
    int tooHigh = 0;
    for (int step = 0; step < 200000 && side == nullptr; ++step) {
        for (OnlineRig* each : {&rigs.server, &rigs.client}) {
            const engine::EngineState& s = each->state();
            if (each->mailbox.PendingPlayerAction == "Play-A-Card" && each->form1.enabled()) {
                for (int slot = 1; slot <= 4; ++slot) {
                    // Looks for a card still held and shown that would pass 31, such as a ten at a
                    // count of 25. Flags count from 0, slots from 1.
                    if (s.play.PlayerCardInHand[static_cast<std::size_t>(slot - 1)]
                        && s.play.PlayCount + s.PlayerValues[slot] > 31
                        && each->table().ImgHandCardPlyr[slot].visible()) {
                        side = each;
                        tooHigh = slot;
                    }
                }
            }
        }
        // The players act only while no such card is found, so the position is untouched when the
        // card is tried.
        if (side == nullptr) {
            rigs.playersAct();
            rigs.advance(kLimitStep);
        }
    }
    ASSERT_NE(side, nullptr);
    const int laid = side->state().play.PlayerCardsPlayed;
    forms::doubleClick(side->table().ImgHandCardPlyr[tooHigh]);
    // A refusal must leave the move owed with its timer running and the window enabled, so that
    // the player can choose another card or the time-out can still act.
    EXPECT_EQ(side->state().play.PlayerCardsPlayed, laid);
    EXPECT_EQ(side->mailbox.PendingPlayerAction, "Play-A-Card");
    EXPECT_TRUE(side->timers().Timer2PyrLimit.enabled());
    EXPECT_TRUE(side->form1.enabled());
}

} // namespace
} // namespace corvandel::testing
