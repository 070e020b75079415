// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/HandCounter.h"

#include <array>
#include <utility>

namespace corvandel::engine {
namespace {

constexpr std::array<std::pair<CountedHand, std::string_view>, 5> kCountedHandWords {{
    {CountedHand::None, ""},
    {CountedHand::PC4Cards, "PC-4-Cards"},
    {CountedHand::Plyr4Cards, "Plyr-4-Cards"},
    {CountedHand::CribPC, "CribPC"},
    {CountedHand::CribPlyr, "CribPlyr"},
}};

// Positions (0-based) of the sorted five ranks that the run steps test, in their order.
constexpr std::array<std::array<int, 4>, 5> kFourSets {{
    {0, 1, 2, 3},
    {0, 1, 2, 4},
    {0, 1, 3, 4},
    {0, 2, 3, 4},
    {1, 2, 3, 4},
}};
constexpr std::array<std::array<int, 3>, 10> kThreeSets {{
    {0, 1, 2},
    {0, 1, 3},
    {0, 1, 4},
    {0, 2, 3},
    {0, 2, 4},
    {0, 3, 4},
    {1, 2, 3},
    {1, 2, 4},
    {1, 3, 4},
    {2, 3, 4},
}};

template <std::size_t N>
bool isRun(const std::array<int, 5>& ranks, const std::array<int, N>& positions)
{
    for (std::size_t k = 1; k < N; ++k) {
        if (ranks[static_cast<std::size_t>(positions[k])]
            != ranks[static_cast<std::size_t>(positions[k - 1])] + 1) {
            return false;
        }
    }
    return true;
}

int countRuns(const std::array<int, 5>& sortedRanks)
{
    if (isRun(sortedRanks, std::array<int, 5> {0, 1, 2, 3, 4})) {
        return 5;
    }
    int score = 0;
    for (const auto& positions : kFourSets) {
        if (isRun(sortedRanks, positions)) {
            score += 4;
        }
    }
    if (score > 0) {
        return score;
    }
    for (const auto& positions : kThreeSets) {
        if (isRun(sortedRanks, positions)) {
            score += 3;
        }
    }
    return score;
}

// Equal ranks sit side by side once sorted: a group of four is worth 12, of three 6, of two 2.
int countPairs(const std::array<int, 5>& sortedRanks)
{
    constexpr std::array<int, 6> kGroupScore {0, 0, 2, 6, 12, 20};
    int score = 0;
    std::size_t start = 0;
    while (start < sortedRanks.size()) {
        std::size_t end = start + 1;
        while (end < sortedRanks.size() && sortedRanks[end] == sortedRanks[start]) {
            ++end;
        }
        score += kGroupScore[end - start];
        start = end;
    }
    return score;
}

int countFifteens(const std::array<int, 5>& values)
{
    // Sums of every set of cards, each built from a smaller set by one more card.
    std::array<int, 32> sums {};
    int combinations = 0;
    for (unsigned set = 1; set < 32; ++set) {
        const unsigned lowest = set & (~set + 1);
        const int card = __builtin_ctz(lowest);
        sums[set] = sums[set ^ lowest] + values[static_cast<std::size_t>(card)];
        if (sums[set] == 15) {
            ++combinations;
        }
    }
    return 2 * combinations;
}

void sortFive(std::array<int, 5>& ranks)
{
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        const int rank = ranks[i];
        std::size_t j = i;
        while (j > 0 && ranks[j - 1] > rank) {
            ranks[j] = ranks[j - 1];
            --j;
        }
        ranks[j] = rank;
    }
}

} // namespace

std::string_view countedHandWord(CountedHand hand)
{
    for (const auto& [candidate, word] : kCountedHandWords) {
        if (candidate == hand) {
            return word;
        }
    }
    return "";
}

std::optional<CountedHand> countedHandFromWord(std::string_view word)
{
    for (const auto& [hand, candidate] : kCountedHandWords) {
        if (candidate == word) {
            return hand;
        }
    }
    return std::nullopt;
}

common::Side sideOfCountedHand(CountedHand hand)
{
    switch (hand) {
    case CountedHand::Plyr4Cards:
    case CountedHand::CribPlyr:
        return common::Side::Player;
    case CountedHand::PC4Cards:
    case CountedHand::CribPC:
        return common::Side::Computer;
    case CountedHand::None:
        break;
    }
    return common::Side::None;
}

HandCount HighCombos(
    std::span<const common::Card, 4> hand, const common::Card& startCard, CountedHand which)
{
    HandCount count;
    if (which == CountedHand::None) {
        return count;
    }

    for (const common::Card& card : hand) {
        if (card.rank.number() == 11 && card.suit == startCard.suit) {
            count.NobsPoint = 1;
        }
    }

    std::array<int, 5> ranks {hand[0].rank.number(),
        hand[1].rank.number(),
        hand[2].rank.number(),
        hand[3].rank.number(),
        startCard.rank.number()};
    sortFive(ranks);
    count.RunsScore = countRuns(ranks);
    count.PairsScore = countPairs(ranks);

    const bool handFlush = hand[0].suit == hand[1].suit && hand[1].suit == hand[2].suit
        && hand[2].suit == hand[3].suit;
    if (handFlush) {
        if (startCard.suit == hand[0].suit) {
            count.FlushScore = 5;
        } else if (!isCrib(which)) {
            count.FlushScore = 4;
        }
    }

    count.FifteensScore = countFifteens({hand[0].value.number(),
        hand[1].value.number(),
        hand[2].value.number(),
        hand[3].value.number(),
        startCard.value.number()});
    return count;
}

} // namespace corvandel::engine
