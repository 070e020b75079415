// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/KeepFourScoring.h"

#include <cassert>

namespace corvandel::opponent {

// Gives each way of keeping four of six cards its points for runs, pairs, a flush and fifteens.
// The table fixes the numbering 1 to 15 that scoring and throwing share, and the kept and thrown
// slots of a row together name all six cards once.
const std::array<KeepCombination, 15> kKeepCombinations {{
    {"PC1234", {1, 2, 3, 4}, {5, 6}},
    {"PC1235", {1, 2, 3, 5}, {4, 6}},
    {"PC1236", {1, 2, 3, 6}, {4, 5}},
    {"PC1245", {1, 2, 4, 5}, {3, 6}},
    {"PC1246", {1, 2, 4, 6}, {3, 5}},
    {"PC1256", {1, 2, 5, 6}, {3, 4}},
    {"PC1345", {1, 3, 4, 5}, {2, 6}},
    {"PC1346", {1, 3, 4, 6}, {2, 5}},
    {"PC1356", {1, 3, 5, 6}, {2, 4}},
    {"PC1456", {1, 4, 5, 6}, {2, 3}},
    {"PC2345", {2, 3, 4, 5}, {1, 6}},
    {"PC2346", {2, 3, 4, 6}, {1, 5}},
    {"PC2356", {2, 3, 5, 6}, {1, 4}},
    {"PC2456", {2, 4, 5, 6}, {1, 3}},
    {"PC3456", {3, 4, 5, 6}, {1, 2}},
}};

const KeepCombination& keepCombination(int number)
{
    // The assert is gone from a build with NDEBUG, so the caller must keep the number within
    // 1..15.
    assert(number >= 1 && number <= 15);
    return kKeepCombinations[static_cast<std::size_t>(number - 1)];
}

int ScoreKeepCombination(std::span<const common::Card, 6> hand, int number)
{
    const KeepCombination& combination = keepCombination(number);
    std::array<int, 4> r {};
    std::array<int, 4> v {};
    std::array<common::Suit, 4> s {};
    for (std::size_t k = 0; k < 4; ++k) {
        const common::Card& card = hand[static_cast<std::size_t>(combination.kept[k] - 1)];
        r[k] = card.rank.number();
        v[k] = card.value.number();
        s[k] = card.suit;
    }

    int points = 0;
    // A run of four shuts out the runs of three inside it. Otherwise each triple counts, so 3, 4,
    // 4, 5 makes two runs for 6 points. Steps are tested upward only, which is why the hand must
    // be sorted.
    if (r[0] + 1 == r[1] && r[1] + 1 == r[2] && r[2] + 1 == r[3]) {
        points += 4;
    } else {
        constexpr std::array<std::array<std::size_t, 3>, 4> kTriples {{
            {0, 1, 2},
            {0, 1, 3},
            {0, 2, 3},
            {1, 2, 3},
        }};
        for (const auto& [a, b, c] : kTriples) {
            if (r[a] + 1 == r[b] && r[b] + 1 == r[c]) {
                points += 3;
            }
        }
    }

    if (r[0] == r[1] && r[1] == r[2] && r[2] == r[3]) {
        // Three alike hold three pairs for 6 points, where the neighbour loop below would find
        // only two.
        points += 12;
    } else if (r[1] == r[2] && (r[0] == r[1] || r[2] == r[3])) {
        points += 6;
    } else {
        for (std::size_t k = 0; k < 3; ++k) {
            if (r[k] == r[k + 1]) {
                points += 2;
            }
        }
    }

    if (s[0] == s[1] && s[1] == s[2] && s[2] == s[3]) {
        points += 4;
    }

    // Every set of two or more kept cards: the four, four triples and six pairs.
    constexpr std::array<unsigned, 11> kSets {
        0b0011, 0b0101, 0b0110, 0b1001, 0b1010, 0b1100, 0b0111, 0b1011, 0b1101, 0b1110, 0b1111};
    // Bit k of a set stands for kept card k. Three fives and a jack give four sets of 15, the
    // fives together and each five with the jack, for 8 points.
    for (const unsigned set : kSets) {
        int sum = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            if (set & (1U << k)) {
                sum += v[k];
            }
        }
        if (sum == 15) {
            points += 2;
        }
    }
    return points;
}

std::array<int, 15> scoreAllKeepCombinations(std::span<const common::Card, 6> hand)
{
    std::array<int, 15> scores {};
    for (int number = 1; number <= 15; ++number) {
        scores[static_cast<std::size_t>(number - 1)] = ScoreKeepCombination(hand, number);
    }
    return scores;
}

} // namespace corvandel::opponent
