// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's card in the play: an ordered list of rules, the first that names a card deciding.

#include "engine/ComputerOpponent.h"

namespace corvandel::common {
class RandomSource;
}

namespace corvandel::opponent {

// The hand slot 1..4 of the card the computer lays, or 0 when it lays none (no card fits, or all
// four are laid). The chosen card is in hand and keeps the count at 31 or less.
int ComputerPlayCard(const engine::ComputerPlayInput& input, common::RandomSource& random);

} // namespace corvandel::opponent
