// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scoring of the play: one event (a laid card, a GO, or the jack turned as start card) applied
// to the play state, with the points it makes; the GO tests; the run checks; the reset of the
// count. Showing the event and handing the turn over are the game table's.

#include "common/Card.h"
#include "common/Side.h"
#include "engine/PlayState.h"

#include <span>

namespace corvandel::engine {

struct PlayEvent
{
    enum class Kind
    {
        Card, // a laid card of a side
        Go, // a GO: the last player takes the GO or last-card point when the count closes
        HisHeels // the jack turned as start card: 2 for the dealer
    };
    Kind kind = Kind::Go;
    common::Side side = common::Side::None;
    int rank = 0; // CardRank and CardValue numbers of a laid card, 0 otherwise
    int value = 0;

    static constexpr PlayEvent card(
        common::Side side, common::CardRank rank, common::CardValue value)
    {
        return {Kind::Card, side, rank.number(), value.number()};
    }
    static constexpr PlayEvent go() { return {}; }
    static constexpr PlayEvent hisHeels(common::Side dealer)
    {
        return {Kind::HisHeels, dealer, 0, 0};
    }
};

// The points of one event, by what made them; all go to `LastPlayer`.
struct PlayPoints
{
    int pairs = 0; // 2, 6 or 12 for the last two, three or four ranks equal
    int run = 0; // the run length 3..7
    int fifteen = 0; // 2 at a count of 15
    int thirtyOne = 0; // 2 at a count of 31
    int go = 0; // 1 for the GO or last card when the count closes below 31
    int hisHeels = 0; // 2 for the jack turned as start card

    constexpr int total() const { return pairs + run + fifteen + thirtyOne + go + hisHeels; }
    constexpr bool operator==(const PlayPoints&) const = default;
};

// Applies one event and returns its points. A laid card has already been counted by the caller in
// `PlayerCardsPlayed` or `ComputerCardsPlayed` and cleared from its `...CardInHand` slot, and keeps
// the count at 31 or less. Sets `CountClosed` when both sides are on GO or all eight cards are
// laid, adds the card to the count and the sequence, sets `LastPlayer`, the pair flags and
// `RunLength`. The count is not reset here: peg the points first, then call resetCount when
// countEnds.
PlayPoints scorePlayEvent(PlayState& state, const PlayEvent& event);

// The count ends with this event: it reached 31 or it is closed.
constexpr bool countEnds(const PlayState& state)
{
    return state.PlayCount == 31 || state.CountClosed;
}

// Starts a new count: empties the sequence and the count, clears `CountClosed`, both GO flags, the
// last card and both pair flags. `LastPlayer` stays (it decides the next lead). Returns true when
// both sides have laid all four cards (the show comes next), false when the play goes on.
bool resetCount(PlayState& state);

// After points that won the game: the count state is cleared as by resetCount, and `NextToPlay`.
void clearPlayAfterWin(PlayState& state);

// Each sets its side's GO flag when no held card fits the count (count 1..30) or all four are laid;
// neither ever clears it. Values are those of hand slots 1..4.
void PlayerMustGo(PlayState& state, std::span<const common::CardValue, 4> PlayerValues);
void ComputerMustGo(PlayState& state, std::span<const common::CardValue, 4> ComputerValues);

// The run checks: each sets `RunLength` to k when the last k ranks of the sequence are k different
// consecutive ranks whose values total 31 or less; none ever clears it.
void RunOfThreeInPlay(PlayState& state);
void RunOfFourInPlay(PlayState& state);
void RunOfFiveInPlay(PlayState& state);
void RunOfSixInPlay(PlayState& state);
void RunOfSevenInPlay(PlayState& state);

// The run made by the last card: the longest k from 7 down to 3, or 0.
int runLengthInPlay(const PlayState& state);

// The ranks, in any order, are a run a count can hold: different consecutive ranks whose values
// total 31 or less.
bool isRunOfPlay(std::span<const int> ranks);

} // namespace corvandel::engine
