// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points four kept cards of the computer's six make on their own, counted as the show counts a
// hand but without the start card: one of the fifteen ways to keep four of six.

#include "common/Card.h"

#include <array>
#include <span>
#include <string_view>

namespace corvandel::opponent {

struct KeepCombination
{
    std::string_view name; // "PC1234" .. "PC3456"
    std::array<int, 4> kept; // hand slots 1..6, ascending
    std::array<int, 2> thrown; // the other two, ascending
};

// The fifteen combinations in their fixed order; combination n is element n - 1.
extern const std::array<KeepCombination, 15> kKeepCombinations;

const KeepCombination& keepCombination(int number);

// The points of combination n (1..15) of a hand sorted by ascending rank.
int ScoreKeepCombination(std::span<const common::Card, 6> hand, int number);

// `ComboScores`: the points of combinations 1..15, element n - 1 for combination n.
std::array<int, 15> scoreAllKeepCombinations(std::span<const common::Card, 6> hand);

} // namespace corvandel::opponent
