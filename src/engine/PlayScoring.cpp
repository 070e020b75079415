// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PlayScoring.h"

#include <algorithm>
#include <cassert>

namespace corvandel::engine {
namespace {

// Scores the play without touching the table: scorePlayEvent applies one event to the PlayState
// its caller owns and returns the points. The run tests all rest on isRunOfPlay, applied to the
// tail of the sequence. The caller pegs the points before resetCount, because clearing the count
// also wipes the closing and pair flags set for that event. The GO tests set flags that a later
// scorePlayEvent reads to close the count.
int valueOfRankNumber(int rank)
{
    return rank > 10 ? 10 : rank;
}

// The last k ranks laid are a run a count can hold.
bool lastCardsFormRun(const PlayState& state, int k)
{
    // Must come before the casts below: with k larger than the sequence, end - count would wrap
    // round and subspan would leave the array.
    if (k < 1 || state.PlaySequenceLength < k) {
        return false;
    }
    const auto count = static_cast<std::size_t>(k);
    const auto end = static_cast<std::size_t>(state.PlaySequenceLength);
    return isRunOfPlay(std::span<const int>(state.PlaySequence).subspan(end - count, count));
}

} // namespace

bool isRunOfPlay(std::span<const int> ranks)
{
    // One bit per rank already met, so a repeated rank ends the test.
    unsigned seen = 0;
    // Both start outside 1..13, so the first rank replaces them; an empty span gives 0 - 14 + 1 =
    // -13, not 0, and is no run.
    int lowest = 14;
    int highest = 0;
    int values = 0;
    for (const int rank : ranks) {
        // The range test comes first, so the shift is always by 1 to 13.
        if (rank < 1 || rank > 13 || (seen & (1U << rank)) != 0) {
            return false;
        }
        seen |= 1U << rank;
        lowest = std::min(lowest, rank);
        highest = std::max(highest, rank);
        values += valueOfRankNumber(rank);
    }
    // Different ranks are consecutive when the highest is the lowest plus their number less one.
    return highest - lowest + 1 == static_cast<int>(ranks.size()) && values <= 31;
}

namespace {

// A failed check leaves RunLength as it was, so checks called from three up to seven end with the
// longest run.
void runCheck(PlayState& state, int k)
{
    if (lastCardsFormRun(state, k)) {
        state.RunLength = k;
    }
}

bool sideMustGo(int PlayCount,
    int cardsPlayed,
    const std::array<bool, 4>& cardInHand,
    std::span<const common::CardValue, 4> values)
{
    // Holds at any count, even 0, since a side without cards can never lay again.
    if (cardsPlayed == 4) {
        return true;
    }
    if (PlayCount < 1 || PlayCount > 30) {
        return false;
    }
    // At count 25 a held 6 makes 31 and prevents the GO, while a hand of 7 and 10 makes 32 and 35
    // and forces it.
    for (std::size_t slot = 0; slot < 4; ++slot) {
        if (cardInHand[slot] && PlayCount + values[slot].number() <= 31) {
            return false;
        }
    }
    return true;
}

// Leaves LastPlayer, NextToPlay, RunLength and the record of cards laid and held, which outlast a
// single count.
void clearCount(PlayState& state)
{
    state.PlaySequence = {};
    state.PlaySequenceLength = 0;
    state.PlayCount = 0;
    state.CountClosed = false;
    state.PlayerGo = false;
    state.ComputerGo = false;
    state.LastCardRank = 0;
    state.LastCardValue = 0;
    state.PairPending = false;
    state.PairRoyalPending = false;
}

} // namespace

PlayPoints scorePlayEvent(PlayState& state, const PlayEvent& event)
{
    PlayPoints points;
    state.RunLength = 0;

    // The caller has already counted the card, so the eighth one closes the count in this same
    // call and can earn the last-card point below.
    if ((state.ComputerGo && state.PlayerGo)
        || (state.PlayerCardsPlayed == 4 && state.ComputerCardsPlayed == 4)) {
        state.CountClosed = true;
    }

    if (event.kind == PlayEvent::Kind::Card) {
        // A deal has eight cards and the count resets at 31, so the sequence never overflows.
        assert(state.PlaySequenceLength < static_cast<int>(state.PlaySequence.size()));
        state.PlaySequence[static_cast<std::size_t>(state.PlaySequenceLength)] = event.rank;
        ++state.PlaySequenceLength;
        state.PlayCount += event.value;
        state.LastPlayer = event.side;

        const auto& sequence = state.PlaySequence;
        const auto last = [&](int back) {
            return sequence[static_cast<std::size_t>(state.PlaySequenceLength - 1 - back)];
        };
        const int length = state.PlaySequenceLength;
        // Longest match first, because four equal ranks also pass the tests for three and two.
        if (length >= 4 && last(0) == last(1) && last(1) == last(2) && last(2) == last(3)) {
            points.pairs = 12;
        } else if (length >= 3 && last(0) == last(1) && last(1) == last(2)) {
            points.pairs = 6;
            state.PairRoyalPending = true;
        } else if (length >= 2 && last(0) == last(1)) {
            points.pairs = 2;
            state.PairPending = true;
        }

        // Never adds to pair points: two equal last ranks make every tail of three or more fail as
        // a run. 4, 5, 6 gives 3 here and 2 more for fifteen.
        state.RunLength = runLengthInPlay(state);
        points.run = state.RunLength;
        if (state.PlayCount == 15) {
            points.fifteen = 2;
        }
        if (state.PlayCount == 31) {
            points.thirtyOne = 2;
        }
    }

    if (event.kind == PlayEvent::Kind::HisHeels) {
        state.LastPlayer = event.side;
    }
    // A count closed at exactly 31 has its 2 points already and gets no extra one.
    if (state.CountClosed && state.PlayCount < 31) {
        points.go = 1;
    }
    if (event.kind == PlayEvent::Kind::HisHeels) {
        // The jack turned as start card is worth 2 whatever else the event would give.
        points = PlayPoints {};
        points.hisHeels = 2;
    }
    return points;
}

bool resetCount(PlayState& state)
{
    clearCount(state);
    return state.PlayerCardsPlayed == 4 && state.ComputerCardsPlayed == 4;
}

void clearPlayAfterWin(PlayState& state)
{
    clearCount(state);
    state.NextToPlay = common::Side::None;
}

void PlayerMustGo(PlayState& state, std::span<const common::CardValue, 4> PlayerValues)
{
    if (sideMustGo(
            state.PlayCount, state.PlayerCardsPlayed, state.PlayerCardInHand, PlayerValues)) {
        state.PlayerGo = true;
    }
}

void ComputerMustGo(PlayState& state, std::span<const common::CardValue, 4> ComputerValues)
{
    if (sideMustGo(
            state.PlayCount, state.ComputerCardsPlayed, state.ComputerCardInHand, ComputerValues)) {
        state.ComputerGo = true;
    }
}

void RunOfThreeInPlay(PlayState& state)
{
    runCheck(state, 3);
}

void RunOfFourInPlay(PlayState& state)
{
    runCheck(state, 4);
}

void RunOfFiveInPlay(PlayState& state)
{
    runCheck(state, 5);
}

void RunOfSixInPlay(PlayState& state)
{
    runCheck(state, 6);
}

void RunOfSevenInPlay(PlayState& state)
{
    runCheck(state, 7);
}

int runLengthInPlay(const PlayState& state)
{
    // Seven is the limit: ranks 1 to 7 total 28, but 1 to 8 would total 36. Counting down makes 5,
    // 3, 4, 6 a run of four before its last three are tried.
    for (int k = 7; k >= 3; --k) {
        if (lastCardsFormRun(state, k)) {
            return k;
        }
    }
    return 0;
}

} // namespace corvandel::engine
