// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/RunCompletingCard.h"

#include <algorithm>
#include <array>

namespace corvandel::opponent {
namespace {

int valueOfRankNumber(int rank)
{
    return rank > 10 ? 10 : rank;
}

// The sorted ranks are one of the listed runs: different consecutive ranks whose values total 31
// or less, the only runs a count can hold.
bool isListedRun(const std::array<int, 6>& ranks, int length)
{
    int values = 0;
    for (int i = 0; i < length; ++i) {
        const int rank = ranks[static_cast<std::size_t>(i)];
        if (rank < 1 || (i > 0 && rank != ranks[static_cast<std::size_t>(i - 1)] + 1)) {
            return false;
        }
        values += valueOfRankNumber(rank);
    }
    return values <= 31;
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
            for (int i = 0; i < n; ++i) {
                ranks[static_cast<std::size_t>(i)] =
                    play.PlaySequence[static_cast<std::size_t>(play.PlaySequenceLength - n + i)];
            }
            ranks[static_cast<std::size_t>(n)] = input.ComputerRanks[index].number();
            std::sort(ranks.begin(), ranks.begin() + n + 1);
            if (isListedRun(ranks, n + 1)
                && play.PlayCount + input.ComputerValues[index].number() <= 31) {
                return slot;
            }
        }
    }
    return 0;
}

} // namespace corvandel::opponent
