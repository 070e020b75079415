// SPDX-License-Identifier: GPL-3.0-or-later
// Cancelling a game at any step: the table goes idle, nothing of the game runs on, nothing is
// recorded, and the next game starts clean.

#include "forms/Input.h"
#include "rig/TablePlayer.h"
#include "rig/TableRig.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::GamePhase;
using std::chrono::milliseconds;

// Plays a game up to the moment a row describes, cancels it there, and compares the table and the
// engine state with what an idle table should show. It then lets two minutes of rig time pass to
// catch a timer left running, tries the old game's inputs, and plays a second game to its winner
// on the same rig. The order matters: what the cancel must leave alone is copied before it, and
// the idle checks come before the new game resets the state.
struct CancelCase
{
    const char* name;
    // The lambdas capture nothing, so they convert to this plain function pointer. Each is asked
    // between two steps, so its moment must still hold when a step has ended.
    bool (*reached)(const TableRig&);
    // True for the moments before the deal, where card backs are expected in the hand places after
    // the cancel; false from the deal animation on.
    bool idleBacksLaidOut;
};

const CancelCase kMoments[] {
    {"BeforeTheComputersCut",
        [](const TableRig& rig) { return rig.state().GamePhase == GamePhase::LowCardDeals; },
        true},
    {"WhileThePlayerIsToCut",
        [](const TableRig& rig) { return rig.state().ComputerCutDone; },
        true},
    {"WhileShuffleWaits",
        [](const TableRig& rig) { return rig.state().GamePhase == GamePhase::LblShuffleDeal; },
        true},
    {"DuringTheDealAnimation",
        [](const TableRig& rig) { return rig.state().DealTick == 5; },
        false},
    {"WhileTheComputersThrowIsDue",
        [](const TableRig& rig) { return rig.state().ComputerDiscardArmed; },
        false},
    {"DuringTheStartCardCut",
        [](const TableRig& rig) { return rig.state().GamePhase == GamePhase::CutStartCard; },
        false},
    {"WhileTheComputerIsToPlay",
        [](const TableRig& rig) {
            // The phase alone also covers the player's turns, so the running timer and the side
            // next to play narrow it to a computer card that is due.
            return rig.state().GamePhase == GamePhase::PlayACard
                && rig.table().TimerPCplay.running()
                && rig.state().play.NextToPlay == Side::Computer;
        },
        false},
    {"DuringTheShow",
        [](const TableRig& rig) { return rig.state().GamePhase == GamePhase::CountHandPoints; },
        false},
    {"WhileTheDealButtonWaits", [](const TableRig& rig) { return rig.state().DealPending; }, false},
};

class CancelMatchTest : public ::testing::TestWithParam<CancelCase>
{ };

TEST_P(CancelMatchTest, NothingOfTheGameRunsOnAndTheNextGameStartsClean)
{
    const CancelCase& row = GetParam();
    TableRig rig(111);
    TableRandom chance(3);
    TablePlayer player(rig, chance);
    rig.engine.LblBegin_Click();
    bool reached = false;
    // The moment is tested before anything acts, so the game stops exactly there. The rig steps on
    // only when act returns false, and the limit ends the loop if the moment does not come.
    for (int step = 0; step < 50000 && !reached; ++step) {
        reached = row.reached(rig);
        if (!reached && !player.act()) {
            ASSERT_TRUE(rig.advanceStep());
        }
    }
    ASSERT_TRUE(reached);
    // This is a reference to the live state, so later checks through s see changes. The phase and
    // the scores are copied below because they are compared after the cancel.
    const engine::EngineState& s = rig.state();
    const GamePhase phase = s.GamePhase;
    const int playerScore = s.PlayerScore;
    const int computerScore = s.ComputerScore;
    windows::Form1Table& table = rig.table();

    rig.engine.LblCancelGame_Click();

    EXPECT_TRUE(s.NoGameRunning);
    // Cancelling leaves the phase where it was; NoGameRunning is what marks the table as idle, so
    // code that looks at the phase alone would take the game for a running one.
    EXPECT_EQ(s.GamePhase, phase);
    EXPECT_EQ(s.Dealer, Side::None);
    EXPECT_EQ(s.PlayTurn, engine::PlayTurn::None);
    EXPECT_EQ(s.PlayStage, engine::PlayStage::None);
    EXPECT_FALSE(s.DealPending);
    EXPECT_EQ(table.LblAnnouncePts.caption(), "Game Canceled");
    EXPECT_EQ(table.LblAnnounceName.caption(), "Player Announces");
    EXPECT_EQ(rig.layout.pulses.back(),
        (std::pair<std::string, std::string> {"Player Has Canceled this Game", ""}));
    EXPECT_EQ(rig.sound.sounds.back(), "KXBWA");
    EXPECT_TRUE(rig.form1.enabled());
    EXPECT_TRUE(rig.options.cribOptionsEnabled);
    EXPECT_FALSE(table.FrameDeck.visible());
    EXPECT_FALSE(table.LblShuffleDeal.visible());
    EXPECT_FALSE(table.LblBrasser.visible());
    EXPECT_FALSE(table.ImgPts311.visible());
    // Three conditions are folded into one answer and compared with the row: both hand places
    // visible, and the player's showing the card back. Where the row says false, at least one of
    // them must fail.
    EXPECT_EQ(table.ImgHandCardPlyr[1].visible() && table.ImgHandCardPC[4].visible()
            && table.ImgHandCardPlyr[1].picture() == rig.pictures.cardBack(1),
        row.idleBacksLaidOut);

    // Nothing runs on: no timer, no sound, no score, no step.
    EXPECT_FALSE(rig.anyTableTimerRunning());
    // Counted after the cancel, so the cancel's own sound is included and any later one makes the
    // counts differ.
    const std::size_t sounds = rig.sound.sounds.size();
    rig.advance(milliseconds {120000});
    EXPECT_EQ(rig.sound.sounds.size(), sounds);
    EXPECT_EQ(s.GamePhase, phase);
    EXPECT_EQ(s.PlayerScore, playerScore);
    EXPECT_EQ(s.ComputerScore, computerScore);
    EXPECT_FALSE(std::filesystem::exists(rig.dataFolder() / "QVXcribstats.bin"));
    // The table's inputs act no more.
    EXPECT_FALSE(forms::click(table.LblDiscard));
    // These calls go straight to the engine, past the form's own check of whether a control can be
    // clicked, so the handlers themselves have to ignore them.
    rig.engine.LblShuffleDeal_Click();
    rig.engine.ImgHandCardPlyr_DblClick(1);
    EXPECT_EQ(s.GamePhase, phase);

    // The next game starts from its beginning and runs to its winner.
    rig.engine.LblBegin_Click();
    EXPECT_EQ(s.GamePhase, GamePhase::LowCardDeals);
    EXPECT_EQ(s.DealTick, 0);
    EXPECT_EQ(s.PlayerScore + s.ComputerScore, 0);
    // The limit is four hours written in milliseconds, 14,400,000.
    EXPECT_TRUE(player.playUntilGameEnds(4 * 60 * 60 * 1000));
    EXPECT_NE(s.Winner, Side::None);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CancelMatchTest, ::testing::ValuesIn(kMoments), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::testing
