// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card of the computer's hand that, laid now, makes a run with the cards just laid.

#include "engine/ComputerOpponent.h"

namespace corvandel::opponent {

// The slot 1..4 of a held card that completes the longest run (6, 5, 4 then 3 cards) with the last
// cards of the sequence and fits the count, or 0.
int FindRunCompletingCard(const engine::ComputerPlayInput& input);

} // namespace corvandel::opponent
