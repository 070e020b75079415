// SPDX-License-Identifier: GPL-3.0-or-later
// Plays whole games of 121 and of 61 against the computer through the game table's controls on
// the virtual clock, the player's side deciding by the computer's own rules. After every step it
// checks that the table holds together, and at the end it prints the pace and the game figures.
//
//   match_runner [games of each length, default 200] [seed, default 1]

#include "engine/CardBank.h"
#include "engine/PegHoleTable.h"
#include "rig/TablePlayer.h"
#include "rig/TableRig.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using corvandel::common::Side;
using corvandel::engine::EngineState;
using corvandel::engine::GamePhase;
using corvandel::testing::TablePlayer;
using corvandel::testing::TableRandom;
using corvandel::testing::TableRig;

// Totals for one run of play(). The game figures cover games that reached a winner, while failures
// counts both steps with something broken and games that never finished.
struct Figures
{
    int games = 0;
    int deals = 0;
    int firstDealerWins = 0;
    int skunks = 0;
    int failures = 0;
};

// Remembers the scores seen at the previous check, so check() has to follow every step and
// newGame() has to come before each new game. Without that reset, the fall back to 0 would be
// reported as a score going down.
class Invariants
{
public:
    Invariants(TableRig& rig, int target)
        : m_rig(rig)
        , m_target(target)
    { }

    // Checks the table after one step; prints and counts what is broken.
    bool check()
    {
        const EngineState& s = m_rig.state();
        bool sound = true;
        // Reports and carries on, so one step can print several broken rules. check() still
        // returns a single false, which play() counts as one failure.
        const auto fail = [&](const std::string& what) {
            std::fprintf(stderr,
                "invariant broken at %lld ms: %s\n",
                static_cast<long long>(m_rig.scheduler.now().count()),
                what.c_str());
            sound = false;
        };
        if (s.play.PlayCount > 31) {
            fail("count above 31");
        }
        if (s.PlayerScore < m_playerScore || s.ComputerScore < m_computerScore) {
            fail("a score went down");
        }
        if (s.PlayerScore > m_target || s.ComputerScore > m_target) {
            fail("a score passed the target");
        }
        // Stored even after a failed comparison, so that one drop is reported once and not again
        // at each later step.
        m_playerScore = s.PlayerScore;
        m_computerScore = s.ComputerScore;
        if (!pegsOnScore(s.PlayerScore, s.PlayerPeg1Hole, s.PlayerPeg2Hole)
            || !pegsOnScore(s.ComputerScore, s.ComputerPeg1Hole, s.ComputerPeg2Hole)) {
            fail("a front peg is not on its side's score");
        }
        if (!pegPictureOnHole(Side::Player) || !pegPictureOnHole(Side::Computer)) {
            fail("a peg picture is not on its hole");
        }
        // In these phases each side has already given two cards to the crib, leaving 4 + 4 in the
        // hands and 4 in the crib.
        const bool thrown = s.GamePhase == GamePhase::CutStartCard
            || s.GamePhase == GamePhase::PlayACard || s.GamePhase == GamePhase::CountHandPoints;
        // The six-card hands are compared only once discarding is allowed, 12 cards in all.
        if (s.GamePhase == GamePhase::Discard2Cards && s.DiscardAllowed
            && !distinct(s, 6, 6, false)) {
            fail("the dealt hands hold a card twice");
        }
        if (thrown && !distinct(s, 4, 4, true)) {
            fail("hands, crib and start card hold a card twice");
        }
        if (thrown) {
            for (int slot = 1; slot <= 4; ++slot) {
                // Rank 0 marks an empty slot, and slots count from 1. One message is enough
                // however many are empty.
                if (s.CribRanks[slot] == 0) {
                    fail("the crib holds fewer than 4 cards");
                    break;
                }
            }
        }
        return sound;
    }

    void newGame()
    {
        m_playerScore = 0;
        m_computerScore = 0;
    }

private:
    static bool pegsOnScore(int score, int peg1, int peg2)
    {
        // The peg further on must stand on the score, whichever of the two it is; the one behind
        // is not checked. With a score of 12, pegs on 7 and 12 pass. At 0 both must still be at 0.
        return score == 0 ? (peg1 == 0 && peg2 == 0) : std::max(peg1, peg2) == score;
    }

    bool pegPictureOnHole(Side side) const
    {
        const EngineState& s = m_rig.state();
        const int score = side == Side::Player ? s.PlayerScore : s.ComputerScore;
        // Before the first point there is no front peg on a numbered hole to compare.
        if (score == 0) {
            return true;
        }
        const int peg1 = side == Side::Player ? s.PlayerPeg1Hole : s.ComputerPeg1Hole;
        const int peg2 = side == Side::Player ? s.PlayerPeg2Hole : s.ComputerPeg2Hole;
        const auto& table = m_rig.form1.table;
        // The front picture belongs to the peg with the higher hole, and peg 1 is taken when both
        // are equal.
        const auto& front = side == Side::Player
            ? (peg1 >= peg2 ? table.ImgPeg1Player : table.ImgPeg2Player)
            : (peg1 >= peg2 ? table.ImgPeg1Com : table.ImgPeg2Com);
        const bool won = s.Winner == side;
        // In a game to 61 each point moves two holes, so 30 points stand on hole 60. The winner's
        // 61 would give 122, one past the last hole, hence the fixed 121.
        const int hole = m_target == 61 ? (won ? 121 : 2 * score) : score;
        // The track follows who dealt first, not which side is the player.
        const auto track = s.FirstDealer == side ? corvandel::engine::Track::TrackOne
                                                 : corvandel::engine::Track::TrackTwo;
        const corvandel::engine::PegHoleRow row =
            corvandel::engine::PegHoleTable(track, hole, m_rig.settings.boardStyle);
        return front.left().twips().value == row.pegLeft && front.top().twips().value == row.pegTop;
    }

    static bool distinct(const EngineState& s, int playerCards, int computerCards, bool withCrib)
    {
        // Equal cards fall together in the set, so it ends up smaller than the count. Two empty
        // slots with the same rank and suit would count as a repeat too.
        std::set<std::pair<int, std::string>> seen;
        int count = 0;
        const auto add = [&](int rank, const std::string& suit) {
            seen.emplace(rank, suit);
            ++count;
        };
        for (int slot = 1; slot <= playerCards; ++slot) {
            add(s.PlayerRanks[slot], s.PlayerSuits[slot]);
        }
        for (int slot = 1; slot <= computerCards; ++slot) {
            add(s.ComputerRanks[slot], s.ComputerSuits[slot]);
        }
        if (withCrib) {
            for (int slot = 1; slot <= 4; ++slot) {
                add(s.CribRanks[slot], s.CribSuits[slot]);
            }
            // The start card joins the comparison once it has a rank, making 13 cards instead of
            // 12.
            if (s.StartCardRank != 0) {
                add(s.StartCardRank, s.StartCardSuit);
            }
        }
        return static_cast<int>(seen.size()) == count;
    }

    TableRig& m_rig;
    int m_target;
    int m_playerScore = 0;
    int m_computerScore = 0;
};

// One rig and one player serve all the games of a run, so each game starts from the state and the
// random draws the earlier ones left behind.
Figures play(int games, unsigned seed, bool speedGame)
{
    Figures figures;
    TableRig rig(seed);
    rig.settings.speedGame = speedGame;
    rig.settings.skunkOn = !speedGame;
    // The player's side gets a seed that differs from the rig's: seed 1 gives 7932. Unsigned
    // arithmetic simply wraps for large seeds.
    TableRandom playerChance(seed * 7919U + 13U);
    TablePlayer player(rig, playerChance);
    const int target = speedGame ? 61 : 121;
    Invariants invariants(rig, target);
    for (int game = 0; game < games; ++game) {
        invariants.newGame();
        rig.engine.LblBegin_Click();
        bool wasDealing = false;
        bool ended = false;
        // The step limit ends a game that keeps moving without ever finishing; it is then counted
        // as a failure below.
        for (int step = 0; step < 200000 && !ended; ++step) {
            const EngineState& s = rig.state();
            // The clock advances only when the player has nothing to do, so each step is one or
            // the other and the check sees the table in between. If neither can move, the game is
            // stuck.
            if (!player.act() && !rig.advanceStep()) {
                break;
            }
            if (!invariants.check()) {
                ++figures.failures;
            }
            const bool dealing = s.GamePhase == GamePhase::Discard2Cards;
            // The discard phase can last many steps, so a deal is counted only on the step that
            // enters it.
            if (dealing && !wasDealing) {
                ++figures.deals;
            }
            wasDealing = dealing;
            ended = s.NoGameRunning && s.GamePhase == GamePhase::None;
        }
        const EngineState& s = rig.state();
        if (!ended || (s.Winner != Side::Player && s.Winner != Side::Computer)) {
            std::fprintf(stderr, "game %d did not reach a winner\n", game + 1);
            ++figures.failures;
            continue;
        }
        ++figures.games;
        if (s.Winner == s.FirstDealer) {
            ++figures.firstDealerWins;
        }
        const int loser = s.Winner == Side::Player ? s.ComputerScore : s.PlayerScore;
        // A loser on 90 is 31 points short of 121 and counts as a skunk; one on 91 does not. Games
        // of 61 have none.
        if (!speedGame && loser <= 90) {
            ++figures.skunks;
        }
    }
    return figures;
}

void report(const char* title, const Figures& figures, double seconds)
{
    // Dividing by 1 when no game finished keeps the averages and percentages from becoming a
    // division by zero.
    const double games = figures.games > 0 ? figures.games : 1;
    std::printf("%s: %d games in %.2f s = %.1f games/s; %.2f hands per game; first dealer won "
                "%.1f%%; skunks %.1f%%; invariant failures %d\n",
        title,
        figures.games,
        seconds,
        figures.games / seconds,
        figures.deals / games,
        100.0 * figures.firstDealerWins / games,
        100.0 * figures.skunks / games,
        figures.failures);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is built, so this must come first;
    // the run then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 200;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1U;
    int failures = 0;
    // Both lengths start from the same seed, each on a fresh rig, and are timed separately.
    for (const bool speedGame : {false, true}) {
        const auto start = std::chrono::steady_clock::now();
        const Figures figures = play(games, seed, speedGame);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        report(speedGame ? "games of 61" : "games of 121", figures, took.count());
        failures += figures.failures;
    }
    // The exit status lets a calling script notice any broken rule or unfinished game.
    return failures == 0 ? 0 : 1;
}
