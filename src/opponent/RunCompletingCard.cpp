// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/RunCompletingCard.h"

#include <algorithm>
#include <array>
#include <span>

namespace corvandel::opponent {
namespace {

int valueOfRankNumber(int rank)
{
    return rank > 10 ? 10 : rank;
}

// The ranks, in any order, are one of the listed runs: different consecutive ranks whose values
// total 31 or less, the only runs a count can hold. Different ranks are consecutive when the
// highest is the lowest plus their number less one.
bool isListedRun(std::span<const int> ranks)
{
    unsigned seen = 0;
    int lowest = 14;
    int highest = 0;
    int values = 0;
    for (const int rank : ranks) {
        if (rank < 1 || rank > 13 || (seen & (1U << rank)) != 0) {
            return false;
        }
        seen |= 1U << rank;
        lowest = std::min(lowest, rank);
        highest = std::max(highest, rank);
        values += valueOfRankNumber(rank);
    }
    return highest - lowest + 1 == static_cast<int>(ranks.size()) && values <= 31;
}

} // namespace

int FindRunCompletingCard(const engine::ComputerPlayInput& input)
{
    const engine::PlayState& play = input.play;
    for (int n = 5; n >= 2; --n) {
        if (play.PlaySequenceLength < n) {
            continue;
        }
        for (int slot = 1; slot <= 4; ++slot) {
            const auto index = static_cast<std::size_t>(slot - 1);
            if (!play.ComputerCardInHand[index]) {
                continue;
            }
            std::array<int, 6> ranks {};
            const auto count = static_cast<std::size_t>(n);
            for (std::size_t i = 0; i < count; ++i) {
                ranks[i] = play.PlaySequence[static_cast<std::size_t>(play.PlaySequenceLength)
                    - count + i];
            }
            ranks[count] = input.ComputerRanks[index].number();
            if (isListedRun(std::span<const int>(ranks).first(count + 1))
                && play.PlayCount + input.ComputerValues[index].number() <= 31) {
                return slot;
            }
        }
    }
    return 0;
}

} // namespace corvandel::opponent
