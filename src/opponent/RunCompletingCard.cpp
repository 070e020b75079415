// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/RunCompletingCard.h"

#include "engine/PlayScoring.h"

#include <array>
#include <span>

namespace corvandel::opponent {

// Tries each held card behind the last five cards laid, then behind the last four, three and two,
// so the first hit is the longest run; among cards that complete equal lengths the lowest slot
// wins.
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
            // The run is judged by rank, the count by value: at a count of 25 a card worth 7 would
            // make 32 and is passed over.
            if (engine::isRunOfPlay(std::span<const int>(ranks).first(count + 1))
                && play.PlayCount + input.ComputerValues[index].number() <= 31) {
                return slot;
            }
        }
    }
    return 0;
}

} // namespace corvandel::opponent
