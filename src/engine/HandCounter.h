// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand counter of the show: one four-card hand or the crib with the start card, counted for
// the jack of the start card's suit, runs, pairs, flush and fifteens.

#include "common/Card.h"
#include "common/Side.h"

#include <optional>
#include <span>
#include <string_view>

namespace corvandel::engine {

// Which hand a count takes; the words are those of `HandBeingCounted`.
enum class CountedHand
{
    None, // ""
    PC4Cards, // "PC-4-Cards": the computer's (or the remote opponent's) hand
    Plyr4Cards, // "Plyr-4-Cards": the player's hand
    CribPC, // "CribPC": the crib when the computer side deals
    CribPlyr // "CribPlyr": the crib when the player deals
};

std::string_view countedHandWord(CountedHand hand);
std::optional<CountedHand> countedHandFromWord(std::string_view word);
constexpr bool isCrib(CountedHand hand)
{
    return hand == CountedHand::CribPC || hand == CountedHand::CribPlyr;
}
// The side whose points the count are: "Player" for the player's hand and crib.
common::Side sideOfCountedHand(CountedHand hand);

// The breakdown of one count; the total is at most 29.
struct HandCount
{
    int NobsPoint = 0; // 1 for the jack of the start card's suit
    int RunsScore = 0; // every run, each duplicate card giving its own
    int PairsScore = 0; // 12 for four of a kind, 6 for each three, 2 for each pair
    int FlushScore = 0; // 0, 4 or 5
    int FifteensScore = 0; // 2 for each combination that makes 15

    constexpr int total() const
    {
        return NobsPoint + RunsScore + PairsScore + FlushScore + FifteensScore;
    }
    constexpr bool operator==(const HandCount&) const = default;
};

// Counts the four cards with the start card by the rules of `which`: a four-card flush scores in a
// hand but not in the crib. CountedHand::None reads no card and counts 0 throughout.
HandCount HighCombos(
    std::span<const common::Card, 4> hand, const common::Card& startCard, CountedHand which);

} // namespace corvandel::engine
