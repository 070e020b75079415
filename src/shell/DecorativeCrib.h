// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The crib laid on the table before the first game: a five as the start card with the jack of
// its suit and the three other fives, the best count there is (29).

#include "common/Card.h"

#include <array>

namespace corvandel::shell {

struct DecorativeCrib
{
    common::CardNumber startCard;
    // Crib slots 1 to 4.
    std::array<common::CardNumber, 4> crib;
};

// The crib for a draw f of 1..4 (the start card's suit) and g of 1..4 (the order of slots 2
// and 4).
[[nodiscard]] DecorativeCrib decorativeCrib(int f, int g);

} // namespace corvandel::shell
