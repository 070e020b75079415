// SPDX-License-Identifier: GPL-3.0-or-later
// The engine on the table as a whole: the step words of a game, clicks refused at the wrong
// moment, and a game that runs to the turned start card through clicks alone.

#include "forms/Input.h"
#include "rig/TablePlayer.h"
#include "rig/TableRig.h"
#include "rig/TableScenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::GamePhase;
using std::chrono::milliseconds;

// Plays games on a TableRig with fixed seeds, trying a TablePlayer move first and stepping the rig
// on only when there is none. On that loop rest the checks that a game begun with BEGIN reaches
// the start card, that its phases follow a fixed order, and that a click at the wrong moment
// changes neither the state nor the list of sounds. The last test makes the same kind of calls
// with no game running.
TEST(MatchEngineTest, FromBeginAGameReachesTheTurnedStartCardThroughClicksAlone)
{
    TableRig rig(61);
    TableRandom chance(7);
    TablePlayer player(rig, chance);
    ASSERT_TRUE(rig.engine.state().NoGameRunning);
    rig.engine.LblBegin_Click();
    // A reference, so the loop condition sees the start card as soon as it is turned. Rank 0 means
    // that none is turned yet.
    const engine::EngineState& s = rig.state();
    for (int step = 0; step < 2000 && s.StartCardRank == 0; ++step) {
        if (!player.act()) {
            // With no move for the player and no step for the rig the game would be stuck, so the
            // test stops there.
            ASSERT_TRUE(rig.advanceStep());
        }
    }
    EXPECT_NE(s.StartCardRank, 0);
    EXPECT_EQ(s.GamePhase, GamePhase::PlayACard);
    EXPECT_GE(player.movesMade(), 5); // cut, shuffle or wait, two throws, Discard, maybe the cut
}

TEST(MatchEngineTest, GamePhaseFollowsTheStepsOfAGameWordByWord)
{
    TableRig rig(62);
    TableRandom chance(8);
    TablePlayer player(rig, chance);
    // The list opens with the word from before BEGIN, which is the empty one.
    std::vector<std::string_view> words {engine::gamePhaseWord(rig.state().GamePhase)};
    const auto note = [&] {
        const std::string_view word = engine::gamePhaseWord(rig.state().GamePhase);
        // Only changes are noted: a phase that lasts many steps gives a single entry.
        if (word != words.back()) {
            words.push_back(word);
        }
    };
    rig.engine.LblBegin_Click();
    // Noted at once, before the first step can move the game past the phase that BEGIN sets.
    note();
    for (int step = 0; step < 200000; ++step) {
        if (!player.act() && !rig.advanceStep()) {
            break;
        }
        note();
        // The end of the game needs both signs. The loop limit only keeps a game that never ends
        // from hanging the test.
        if (rig.state().NoGameRunning && rig.state().GamePhase == GamePhase::None) {
            break;
        }
    }
    // Must be an ASSERT, since the comparison below reads nine entries from the start of the list.
    ASSERT_GE(words.size(), 9U);
    // The first deal goes through LblShuffleDeal, later deals through ShuffleDeck, so the opening
    // is compared as a whole and not through the map below.
    const std::vector<std::string_view> firstDeal {"",
        "LowCardDeals",
        "LblShuffleDeal",
        "Discard2Cards",
        "Cut-StartCard",
        "Play-A-Card",
        "CountHandPoints",
        "ShuffleDeck",
        "Discard2Cards"};
    EXPECT_EQ(std::vector<std::string_view>(words.begin(), words.begin() + 9), firstDeal);
    // Every later change is one the game's steps make, and the game ends on "".
    const std::map<std::string_view, std::set<std::string_view>> next {
        {"Discard2Cards", {"Cut-StartCard"}},
        {"Cut-StartCard", {"Play-A-Card"}},
        {"Play-A-Card", {"CountHandPoints", ""}},
        {"CountHandPoints", {"ShuffleDeck", ""}},
        {"ShuffleDeck", {"Discard2Cards"}},
    };
    // Starts at index 8, the second Discard2Cards, where the fixed opening ends. The empty word
    // has no entry, so a game that went on after it would make at() throw and fail the test.
    for (std::size_t i = 8; i + 1 < words.size(); ++i) {
        ASSERT_TRUE(next.at(words[i]).contains(words[i + 1])) << words[i] << " -> " << words[i + 1];
    }
    EXPECT_EQ(words.back(), "");
}

// What a refused click must leave as it was.
struct TableSnapshot
{
    GamePhase phase;
    Side dealer;
    int playerScore;
    int computerScore;
    int throw1;
    int throw2;
    int count;
    int playerCardsPlayed;
    bool discardAllowed;
    bool dealPending;
    engine::PlayTurn turn;
    // The default comparison covers every field, so a field added here is checked once snapshot
    // fills it.
    bool operator==(const TableSnapshot&) const = default;
};

// The values must stand in the order of the fields: many neighbours are int, and two of them
// swapped would still compile.
TableSnapshot snapshot(const engine::EngineState& s)
{
    return {s.GamePhase,
        s.Dealer,
        s.PlayerScore,
        s.ComputerScore,
        s.PlayerThrow1,
        s.PlayerThrow2,
        s.play.PlayCount,
        s.play.PlayerCardsPlayed,
        s.DiscardAllowed,
        s.DealPending,
        s.PlayTurn};
}

// Both members are plain function pointers, so the lambdas in the table cannot capture and work
// only on the rig they are given.
struct RefusedCase
{
    const char* name;
    // Plays until the moment wanted.
    bool (*reached)(const TableRig&);
    // The click made at that moment.
    void (*click)(TableRig&);
};

// The rows use two routes. forms::click and its relatives go through the control, where false
// means that the click was not taken; direct calls to the engine's handlers skip the control and
// reach the engine's own refusal.
const RefusedCase kRefused[] {
    {"ShuffleBeforeTheCutIsDecided",
        [](const TableRig& rig) { return rig.state().GamePhase == GamePhase::LowCardDeals; },
        [](TableRig& rig) {
            EXPECT_FALSE(forms::click(rig.table().LblShuffleDeal));
            rig.engine.LblShuffleDeal_Click();
        }},
    {"DeckDuringTheDealAnimation",
        [](const TableRig& rig) { return rig.table().TimerDeal.running(); },
        [](TableRig& rig) {
            EXPECT_FALSE(forms::click(rig.table().ImgCutCards));
            EXPECT_FALSE(forms::rightClick(rig.table().ImgPlyrCard[1]));
        }},
    {"DoubleClickDuringTheThrows",
        [](const TableRig& rig) { return rig.state().DiscardAllowed; },
        [](TableRig& rig) {
            // Here the control does take the double click, so it is up to the engine to leave
            // everything as it was.
            EXPECT_TRUE(forms::doubleClick(rig.table().ImgPlyrCard[1]));
            rig.engine.ImgHandCardPlyr_DblClick(1);
        }},
    {"DealButtonAndDiscardDuringThePlay",
        [](const TableRig& rig) { return rig.state().GamePhase == GamePhase::PlayACard; },
        [](TableRig& rig) {
            rig.engine.LblBrasser_Click();
            rig.engine.LblDiscard_Click();
            EXPECT_FALSE(forms::click(rig.table().LblNewGame));
        }},
    {"CardWhileTheComputerIsToPlay",
        [](const TableRig& rig) {
            // It takes more than the computer's turn: the window must be disabled as well, as that
            // is the state the clicks below are tried in.
            return rig.state().GamePhase == GamePhase::PlayACard
                && rig.state().play.NextToPlay == Side::Computer && !rig.form1.enabled();
        },
        [](TableRig& rig) {
            EXPECT_FALSE(forms::doubleClick(rig.table().ImgHandCardPlyr[1]));
            EXPECT_FALSE(forms::rightClick(rig.table().ImgHandCardPlyr[2]));
        }},
    {"CardDuringTheShow",
        [](const TableRig& rig) { return rig.state().GamePhase == GamePhase::CountHandPoints; },
        [](TableRig& rig) {
            EXPECT_FALSE(forms::doubleClick(rig.table().ImgHandCardPlyr[1]));
            EXPECT_FALSE(forms::click(rig.table().ImgCutCards));
        }},
};

class RefusedClickTest : public ::testing::TestWithParam<RefusedCase>
{ };

TEST_P(RefusedClickTest, AClickAtTheWrongMomentChangesNothing)
{
    const RefusedCase& row = GetParam();
    TableRig rig(63);
    TableRandom chance(9);
    TablePlayer player(rig, chance);
    rig.engine.LblBegin_Click();
    bool reached = false;
    for (int step = 0; step < 20000 && !reached; ++step) {
        // The moment is looked for before each move, and no move follows once it is found, so the
        // click meets the table exactly in that state.
        reached = row.reached(rig);
        if (!reached && !player.act()) {
            ASSERT_TRUE(rig.advanceStep());
        }
    }
    // If the moment never came, the click would be tried somewhere else and prove nothing.
    ASSERT_TRUE(reached);
    const TableSnapshot before = snapshot(rig.state());
    const std::size_t soundsBefore = rig.sound.sounds.size();
    row.click(rig);
    EXPECT_EQ(snapshot(rig.state()), before);
    // Sounds are not part of the snapshot, so a refused click that still made a noise shows only
    // here.
    EXPECT_EQ(rig.sound.sounds.size(), soundsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, RefusedClickTest, ::testing::ValuesIn(kRefused), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(MatchEngineTest, NoTableInputActsBeforeAGameStarts)
{
    TableRig rig(64);
    const TableSnapshot before = snapshot(rig.state());
    rig.engine.LblShuffleDeal_Click();
    rig.engine.LblDiscard_Click();
    rig.engine.LblBrasser_Click();
    rig.engine.ImgCutCards_Click();
    rig.engine.ImgHandCardPlyr_DblClick(1);
    rig.engine.ShuffleAndDeal();
    // A minute of rig time lets anything that one of the calls had started take effect before the
    // state is compared.
    rig.advance(milliseconds {60000});
    EXPECT_EQ(snapshot(rig.state()), before);
    EXPECT_TRUE(rig.sound.sounds.empty());
    EXPECT_FALSE(rig.anyTableTimerRunning());
}

} // namespace
} // namespace corvandel::testing
