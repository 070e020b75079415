// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's throw into the crib: keep the four cards that score most on their own and, among
// the best, throw cards that help its own crib or that do not help the player's.

#include "common/Card.h"
#include "common/Side.h"
#include "engine/ComputerOpponent.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace corvandel::common {
class RandomSource;
}

namespace corvandel::opponent {

enum class ThrowRating
{
    None, // ""
    Good, // "GOOD"
    Bad, // "BAD"
    Perfect // "PERFECT"
};

std::string_view throwRatingWord(ThrowRating rating);

// How the two cards that combination `number` throws suit the crib of Dealer: into the player's
// crib "GOOD" or "BAD", into the computer's own "" , "GOOD" or "PERFECT".
ThrowRating RateCribThrow(std::span<const common::Card, 6> hand, int number, common::Side Dealer);

// One entry of the working list.
struct RatedCombination
{
    int score = 0;
    int combination = 0; // 1..15
    constexpr bool operator==(const RatedCombination&) const = default;
};

// The working list sorted by the game's exchange sort: entry 15 (element 14) holds a best score,
// and equal scores lie in the order that sort leaves.
std::array<RatedCombination, 15> sortedCombinations(const std::array<int, 15>& ComboScores);

// Chooses the kept combination from the scores and the throw ratings of combinations 1..15
// (element n - 1 for combination n), drawing the dice of the tie breaks from `random`.
int chooseKeptCombination(const std::array<int, 15>& ComboScores,
    const std::array<ThrowRating, 15>& ratings,
    common::Side Dealer,
    common::RandomSource& random);

// The whole choice for a hand of six sorted by rank, drawing its dice from `random` in the game's
// order, the face-down order last.
engine::ThrowChoice ComputerDiscard(
    std::span<const common::Card, 6> hand, common::Side Dealer, common::RandomSource& random);

} // namespace corvandel::opponent
