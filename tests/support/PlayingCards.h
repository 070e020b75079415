// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card written as the tables of the rules tests write it: rank 1..13 and suit.

#include "engine/CardBank.h"

namespace corvandel::testing {

constexpr common::Card card(int rank, common::Suit suit)
{
    return engine::cardOf(common::CardRank(rank), suit);
}

} // namespace corvandel::testing
