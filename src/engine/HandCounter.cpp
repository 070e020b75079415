// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/HandCounter.h"

#include <array>
#include <cstdint>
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

// The five ranks as counts per rank and as a set of present ranks (bit r for rank r).
struct RankTally
{
    std::uint64_t counts = 0; // four bits a rank
    unsigned present = 0;

    void add(int rank)
    {
        counts += std::uint64_t {1} << (4 * rank);
        present |= 1U << rank;
    }
    int count(int rank) const { return static_cast<int>((counts >> (4 * rank)) & 0xF); }
};

// Every run counts once for each way of taking one card of each of its ranks, so a duplicate card
// gives its own run (a double run of three is 6). Only the longest runs count, and five cards hold
// at most one run of three or more.
int countRuns(const RankTally& tally)
{
    const unsigned p = tally.present;
    const unsigned three = p & (p >> 1) & (p >> 2);
    if (three == 0) {
        return 0;
    }
    const unsigned four = three & (p >> 3);
    const unsigned five = four & (p >> 4);
    const int length = five != 0 ? 5 : (four != 0 ? 4 : 3);
    const int lowest = __builtin_ctz(five != 0 ? five : (four != 0 ? four : three));
    int ways = 1;
    for (int rank = lowest; rank < lowest + length; ++rank) {
        ways *= tally.count(rank);
    }
    return length * ways;
}

// 2 for each pair of cards of one rank: four of a kind 12, three of a kind 6, a pair 2.
int countPairs(const RankTally& tally, const std::array<int, 5>& ranks)
{
    int pairedCards = 0;
    for (const int rank : ranks) {
        pairedCards += tally.count(rank) - 1;
    }
    return pairedCards;
}

// 2 for each set of cards whose values sum to 15. Four bits k of `ways` hold the number of sets of
// the cards seen so far that sum to k (0..15); each card adds its value to every set, and sums past
// 15 fall off the top. Sets of positive values with one sum never contain each other, so at most 10
// of the 32 sets share a sum and four bits never overflow.
int countFifteens(const std::array<int, 5>& values)
{
    std::uint64_t ways = 1;
    for (const int value : values) {
        ways += ways << (4 * value);
    }
    return 2 * static_cast<int>(ways >> 60);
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

    const std::array<int, 5> ranks {hand[0].rank.number(),
        hand[1].rank.number(),
        hand[2].rank.number(),
        hand[3].rank.number(),
        startCard.rank.number()};
    RankTally tally;
    for (const int rank : ranks) {
        tally.add(rank);
    }
    count.RunsScore = countRuns(tally);
    count.PairsScore = countPairs(tally, ranks);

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
