// SPDX-License-Identifier: GPL-3.0-or-later
// Two tables play one online game through their links: both hold the same cards at every deal,
// peg the same scores, and reach the same winner, whether the players click or the move limit
// plays for them. The link may split, merge and repeat every text on the way.

#include "rig/DealRecorder.h"
#include "rig/OnlineRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::GamePhase;
using std::chrono::milliseconds;

constexpr milliseconds kGameStep {50};

bool endedWithWinner(const OnlineRig& rig)
{
    const engine::EngineState& s = rig.state();
    return s.NoGameRunning && s.Winner != Side::None && s.GamePhase == GamePhase::None;
}

struct GameRun
{
    DealRecorder server;
    DealRecorder client;
    bool bothEnded = false;

    void look(const LinkedRigs& rigs)
    {
        server.look(rigs.server.state());
        client.look(rigs.client.state());
    }

    // Both tables showed the same deals, each from its own side.
    void expectMirrored() const
    {
        ASSERT_EQ(server.views.size(), client.views.size());
        for (std::size_t i = 0; i < server.views.size(); ++i) {
            EXPECT_EQ(server.views[i], mirrored(client.views[i])) << "view " << i;
        }
    }
};

// Plays both tables until both games have ended, checking the tables at every step.
GameRun playToTheEnd(LinkedRigs& rigs, bool playersClick, milliseconds limit)
{
    GameRun run;
    for (milliseconds passed {0}; passed < limit; passed += kGameStep) {
        if (playersClick) {
            rigs.playersAct();
        }
        rigs.advance(kGameStep);
        run.look(rigs);
        for (OnlineRig* side : {&rigs.server, &rigs.client}) {
            const std::vector<std::string> broken = side->brokenInvariants();
            EXPECT_TRUE(broken.empty()) << broken.front();
            if (!broken.empty()) {
                return run;
            }
        }
        if (endedWithWinner(rigs.server) && endedWithWinner(rigs.client)) {
            run.bothEnded = true;
            return run;
        }
    }
    return run;
}

void expectSameEnd(const LinkedRigs& rigs)
{
    const engine::EngineState& a = rigs.server.state();
    const engine::EngineState& b = rigs.client.state();
    EXPECT_EQ(a.PlayerScore, b.ComputerScore);
    EXPECT_EQ(a.ComputerScore, b.PlayerScore);
    EXPECT_EQ(a.Winner, common::otherSide(b.Winner));
    const int target = rigs.server.settings.speedGame ? 61 : 121;
    EXPECT_EQ(std::max(a.PlayerScore, a.ComputerScore), target);
}

struct SeedRow
{
    const char* name;
    unsigned serverSeed;
    unsigned clientSeed;
};

constexpr SeedRow kSeedRows[] {
    {"FirstSeeds", 11, 12},
    {"SecondSeeds", 2024, 7},
    {"ThirdSeeds", 31, 415},
};

class WholeOnlineGameTest : public ::testing::TestWithParam<SeedRow>
{ };

TEST_P(WholeOnlineGameTest, PlayersClickingReachTheSameWinnerOnBothTables)
{
    LinkedRigs rigs(GetParam().serverSeed, GetParam().clientSeed);
    rigs.begin();
    const GameRun run = playToTheEnd(rigs, true, std::chrono::hours {2});
    ASSERT_TRUE(run.bothEnded);
    EXPECT_GE(run.server.views.size(), 6U) << "three deals at least";
    run.expectMirrored();
    expectSameEnd(rigs);
    // The end notice was exchanged and the lobby comes back on both sides.
    rigs.advance(milliseconds {7000});
    for (OnlineRig* side : {&rigs.server, &rigs.client}) {
        EXPECT_EQ(side->mailbox.GameOverMark, "");
        EXPECT_EQ(side->lobby.openings, std::vector<std::string> {""});
        EXPECT_FALSE(side->mailbox.OnlineGame);
        EXPECT_EQ(side->ownEnd().state(), platform::PeerSocketState::Closed);
        EXPECT_FALSE(side->timers().TimerNeedData.enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(OnlineGameTest,
    WholeOnlineGameTest,
    ::testing::ValuesIn(kSeedRows),
    [](const ::testing::TestParamInfo<SeedRow>& info) { return std::string(info.param.name); });

TEST(OnlineGameTest, WhenNobodyClicksTheMoveLimitPlaysAWholeShortGame)
{
    LinkedRigs rigs(5, 6);
    rigs.server.settings.speedGame = true;
    rigs.client.settings.speedGame = true;
    rigs.begin();
    const GameRun run = playToTheEnd(rigs, false, std::chrono::hours {3});
    ASSERT_TRUE(run.bothEnded);
    run.expectMirrored();
    expectSameEnd(rigs);
}

// Carries the texts through a link that merges all waiting texts and hands them over in pieces
// of random length, repeating every game message once.
class RoughLink
{
public:
    explicit RoughLink(unsigned seed)
        : m_chance(seed)
    { }

    void carry(OnlineRig& from, OnlineRig& to)
    {
        std::string stream;
        for (const std::string& text : from.takeSent()) {
            stream += text;
            if (!text.starts_with("RECUE|")) {
                stream += text;
            }
        }
        std::size_t at = 0;
        while (at < stream.size()) {
            const std::size_t piece = std::uniform_int_distribution<std::size_t>(1, 40)(m_chance);
            to.arrive(stream.substr(at, piece));
            at += piece;
        }
    }

private:
    std::mt19937 m_chance;
};

TEST(OnlineGameTest, ALinkThatSplitsMergesAndRepeatsEveryTextChangesNothingOfTheGame)
{
    LinkedRigs rigs(41, 42);
    rigs.cut();
    rigs.server.connect();
    rigs.client.connect();
    rigs.client.beginOnlineGame();
    rigs.server.beginOnlineGame();
    RoughLink link(43);
    GameRun run;
    for (milliseconds passed {0}; passed < std::chrono::hours {2} && !run.bothEnded;
         passed += kGameStep) {
        rigs.server.playerActs();
        rigs.client.playerActs();
        rigs.server.advance(kGameStep);
        rigs.client.advance(kGameStep);
        link.carry(rigs.server, rigs.client);
        link.carry(rigs.client, rigs.server);
        run.look(rigs);
        for (OnlineRig* side : {&rigs.server, &rigs.client}) {
            const std::vector<std::string> broken = side->brokenInvariants();
            ASSERT_TRUE(broken.empty()) << broken.front();
            ASSERT_TRUE(endedWithWinner(*side)
                || side->ownEnd().state() == platform::PeerSocketState::Connected)
                << "repeats are no broken link";
        }
        run.bothEnded = endedWithWinner(rigs.server) && endedWithWinner(rigs.client);
    }
    ASSERT_TRUE(run.bothEnded);
    run.expectMirrored();
    expectSameEnd(rigs);
}

} // namespace
} // namespace corvandel::testing
