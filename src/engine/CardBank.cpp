// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CardBank.h"

namespace corvandel::engine {

// Checks the bank's numbering at compile time: card 27 has index 26, or 2 * 13 + 0, the first of
// the Clubs.
static_assert(cardFromBank(common::CardNumber(27)).rank == common::CardRank(1));
static_assert(cardFromBank(common::CardNumber(27)).suit == common::Suit::Clubs);
static_assert(cardFromBank(common::CardNumber(52)).rank == common::CardRank(13));
static_assert(cardFromBank(common::CardNumber(52)).suit == common::Suit::Hearts);

} // namespace corvandel::engine
