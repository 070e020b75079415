// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 24 orders in which the four kept cards of a hand lie face down: the hand slot at each of
// the four places. The computer's throw draws one, and so does the table for an online opponent.

#include <array>

namespace corvandel::engine {

inline constexpr std::array<std::array<int, 4>, 24> kFaceDownOrders {{
    {1, 2, 3, 4},
    {1, 2, 4, 3},
    {1, 3, 2, 4},
    {1, 3, 4, 2},
    {1, 4, 2, 3},
    {1, 4, 3, 2},
    {4, 1, 2, 3},
    {4, 1, 3, 2},
    {4, 2, 1, 3},
    {4, 2, 3, 1},
    {4, 3, 1, 2},
    {4, 3, 2, 1},
    {3, 4, 1, 2},
    {3, 4, 2, 1},
    {3, 1, 2, 4},
    {3, 1, 4, 2},
    {3, 2, 1, 4},
    {3, 2, 4, 1},
    {2, 3, 4, 1},
    {2, 3, 1, 4},
    {2, 4, 1, 3},
    {2, 4, 3, 1},
    {2, 1, 3, 4},
    {2, 1, 4, 3},
}};

} // namespace corvandel::engine
