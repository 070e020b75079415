// SPDX-License-Identifier: GPL-3.0-or-later
// Times the rules: every four-card hand with every start card counted by the hand and by the crib
// rules (with the number of hands for each score), the computer's throw over random six-card hands
// and its card choice over random play positions.

#include "common/RandomSource.h"
#include "engine/CardBank.h"
#include "engine/HandCounter.h"
#include "engine/HandSort.h"
#include "opponent/ComputerPlay.h"
#include "opponent/CribThrow.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

using namespace corvandel;
using Clock = std::chrono::steady_clock;

// One engine feeds both the rules, through u(), and the bench's own dealing, through engine(), so
// a draw by either moves on the sequence the other sees next.
class BenchRandom final : public common::RandomSource
{
public:
    explicit BenchRandom(unsigned seed)
        : m_engine(seed)
    { }
    double u() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    std::mt19937_64& engine() { return m_engine; }

private:
    std::mt19937_64 m_engine;
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of this process: what one core spent, whatever else the machine runs.
double processorMillisecondsSince(std::clock_t start)
{
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

std::array<common::Card, 52> wholeDeck()
{
    // The index pack builds all the cards in one braced list, so no Card is ever
    // default-constructed. Index 0 becomes card number 1 and index 51 becomes 52.
    return []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<common::Card, 52> {
            engine::cardFromBank(common::CardNumber(static_cast<int>(I) + 1))...};
    }
    (std::make_index_sequence<52> {});
}

struct Distribution
{
    // Indexed by score, 0 to 29. A higher or negative total would write outside the array.
    std::array<long, 30> hands {};
    long total = 0;
    double milliseconds = 0;
    double processorMilliseconds = 0;
};

// Counts 270,725 hands with 48 start cards each, so the total should come to 12,994,800 under
// either rule set. The deck is built before the clocks start and the sum is taken after they are
// read, which leaves both out of the times.
Distribution countEveryHand(engine::CountedHand rules)
{
    const std::array<common::Card, 52> deck = wholeDeck();
    Distribution distribution;
    const Clock::time_point start = Clock::now();
    const std::clock_t processorStart = std::clock();
    // Each index starts above the one before it, so a set of four cards comes up once and not in
    // its 24 orders.
    for (std::size_t a = 0; a < 52; ++a) {
        for (std::size_t b = a + 1; b < 52; ++b) {
            for (std::size_t c = b + 1; c < 52; ++c) {
                for (std::size_t d = c + 1; d < 52; ++d) {
                    const std::array<common::Card, 4> hand {deck[a], deck[b], deck[c], deck[d]};
                    // One bit for each held card, in 64 bits because deck indexes reach 51.
                    // Holding cards 0, 1, 2 and 3 gives 15, and the start card loop then skips s =
                    // 0 to 3.
                    const std::uint64_t held = (std::uint64_t {1} << a) | (std::uint64_t {1} << b)
                        | (std::uint64_t {1} << c) | (std::uint64_t {1} << d);
                    for (std::size_t s = 0; s < 52; ++s) {
                        if (((held >> s) & 1U) == 0) {
                            ++distribution.hands[static_cast<std::size_t>(
                                engine::HighCombos(hand, deck[s], rules).total())];
                        }
                    }
                }
            }
        }
    }
    distribution.milliseconds = millisecondsSince(start);
    distribution.processorMilliseconds = processorMillisecondsSince(processorStart);
    for (const long hands : distribution.hands) {
        distribution.total += hands;
    }
    return distribution;
}

// Runs the first six steps of a shuffle: place k takes a card from places k to 51, so the six are
// distinct. The caller's deck stays reordered but still holds all its cards, so it can be passed
// in again without a reset.
std::array<common::Card, 6> randomSix(std::mt19937_64& engine, std::array<common::Card, 52>& deck)
{
    for (std::size_t k = 0; k < 6; ++k) {
        std::swap(deck[k], deck[std::uniform_int_distribution<std::size_t>(k, 51)(engine)]);
    }
    std::array<common::Card, 6> hand {deck[0], deck[1], deck[2], deck[3], deck[4], deck[5]};
    // Sorts the copy only; the deck keeps its shuffled order.
    engine::sortByRank(hand);
    return hand;
}

// Makes a varied input rather than replaying a game: the ranks on the table, the scores and the
// cards played are drawn independently of the hand.
engine::ComputerPlayInput randomPosition(
    std::mt19937_64& engine, std::array<common::Card, 52>& deck)
{
    const std::array<common::Card, 6> six = randomSix(engine, deck);
    engine::ComputerPlayInput input {{six[0].rank, six[1].rank, six[2].rank, six[3].rank},
        {six[0].value, six[1].value, six[2].value, six[3].value},
        {}};
    engine::PlayState& play = input.play;
    // At most three played, so at least one card is left to choose.
    play.ComputerCardsPlayed = std::uniform_int_distribution<int>(0, 3)(engine);
    for (int slot = 0; slot < 4; ++slot) {
        // With two played the flags start as false, false, true, true; the shuffle below then
        // spreads the played slots over the hand.
        play.ComputerCardInHand[static_cast<std::size_t>(slot)] = slot >= play.ComputerCardsPlayed;
    }
    std::shuffle(play.ComputerCardInHand.begin(), play.ComputerCardInHand.end(), engine);
    play.PlayerCardsPlayed = std::uniform_int_distribution<int>(0, 4)(engine);
    const int cells = std::uniform_int_distribution<int>(0, 6)(engine);
    for (int cell = 0; cell < cells; ++cell) {
        const int rank = std::uniform_int_distribution<int>(1, 13)(engine);
        const int value = std::min(rank, 10);
        // The run stops before it would pass 31: at 25 a six is laid and makes 31, but a king,
        // worth 10, ends it. The sequence can therefore be shorter than the drawn number of cells.
        if (play.PlayCount + value > 31) {
            break;
        }
        play.PlayCount += value;
        play.PlaySequence[static_cast<std::size_t>(play.PlaySequenceLength++)] = rank;
    }
    // Both sides follow from the drawn number of cells, not from the cards laid. With 3 cells the
    // last player and the dealer are both Player; with 4 both are Computer.
    play.LastPlayer = cells % 2 == 0 ? common::Side::Computer : common::Side::Player;
    input.Dealer = cells % 3 == 0 ? common::Side::Player : common::Side::Computer;
    input.PlayerScore = std::uniform_int_distribution<int>(0, 120)(engine);
    input.ComputerScore = std::uniform_int_distribution<int>(0, 120)(engine);
    input.ComputerHandValue = std::uniform_int_distribution<int>(0, 29)(engine);
    return input;
}

} // namespace

int main()
{
    const Distribution hands = countEveryHand(engine::CountedHand::Plyr4Cards);
    const Distribution cribs = countEveryHand(engine::CountedHand::CribPlyr);
    std::printf("Every four-card hand with every start card\n");
    std::printf("%5s %12s %12s\n", "score", "hand rules", "crib rules");
    for (std::size_t score = 0; score < 30; ++score) {
        std::printf("%5zu %12ld %12ld\n", score, hands.hands[score], cribs.hands[score]);
    }
    std::printf("%5s %12ld %12ld\n", "all", hands.total, cribs.total);
    std::printf("wall (ms) %8.1f %12.1f\n", hands.milliseconds, cribs.milliseconds);
    std::printf(
        "cpu (ms)  %8.1f %12.1f\n\n", hands.processorMilliseconds, cribs.processorMilliseconds);

    // The fixed seed repeats the same hands and positions on each run with the same standard
    // library, so times and checksums can be compared between builds.
    BenchRandom random(2024);
    std::array<common::Card, 52> deck = wholeDeck();

    constexpr int kThrows = 100000;
    std::vector<std::array<common::Card, 6>> sixes;
    sixes.reserve(kThrows);
    for (int k = 0; k < kThrows; ++k) {
        sixes.push_back(randomSix(random.engine(), deck));
    }
    long thrownCombinations = 0;
    Clock::time_point start = Clock::now();
    for (int k = 0; k < kThrows; ++k) {
        const common::Side dealer = k % 2 == 0 ? common::Side::Player : common::Side::Computer;
        // Summing the results and printing them keeps the compiler from dropping the calls as
        // unused.
        thrownCombinations +=
            opponent::ComputerDiscard(sixes[static_cast<std::size_t>(k)], dealer, random)
                .combination;
    }
    const double throwMs = millisecondsSince(start);
    std::printf("Computer's throw: %d six-card hands in %.1f ms (%.2f us each; checksum %ld)\n",
        kThrows,
        throwMs,
        1000.0 * throwMs / kThrows,
        thrownCombinations);

    // Positions are made in batches so that only the choices are timed and memory stays small.
    constexpr int kPositions = 1000000;
    // Must divide kPositions exactly, here into 100 batches; otherwise the last batch would
    // overshoot the count that the average is divided by.
    constexpr int kBatch = 10000;
    std::vector<engine::ComputerPlayInput> positions;
    positions.reserve(kBatch);
    long chosenSlots = 0;
    double playMs = 0;
    for (int made = 0; made < kPositions; made += kBatch) {
        positions.clear();
        for (int k = 0; k < kBatch; ++k) {
            positions.push_back(randomPosition(random.engine(), deck));
        }
        start = Clock::now();
        for (const engine::ComputerPlayInput& position : positions) {
            // Any draws taken here also shift the positions of the next batch, so a choice that
            // draws a different number of times changes the checksum even where its picks agree.
            chosenSlots += opponent::ComputerPlayCard(position, random);
        }
        playMs += millisecondsSince(start);
    }
    std::printf("Computer's card: %d play positions in %.1f ms (%.3f us each; checksum %ld)\n",
        kPositions,
        playMs,
        1000.0 * playMs / kPositions,
        chosenSlots);
    return 0;
}
