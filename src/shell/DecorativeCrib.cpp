// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DecorativeCrib.h"

#include <algorithm>

namespace corvandel::shell {

namespace {

// Lays out the crib from four fixed rows, one for each start five. In each row the jack's number
// is 6 above the start card's, and g only swaps slots 2 and 4.
struct CribRow
{
    int startCard;
    int jack;
    int slot3;
    int slot2First; // slot 2 when g is 1 or 2, slot 4 otherwise
    int slot4First;
};

// By f: Hearts, Diamonds, Clubs, Spades.
constexpr std::array<CribRow, 4> kCribRows = {{
    {44, 50, 18, 5, 31},
    {18, 24, 44, 5, 31},
    {31, 37, 5, 18, 44},
    {5, 11, 31, 18, 44},
}};

} // namespace

DecorativeCrib decorativeCrib(int f, int g)
{
    // f is clamped, so 0 reads the first row and 9 the last; f 1 with g 3 gives start card 44 and
    // crib 50, 31, 18, 5.
    const CribRow& row = kCribRows[static_cast<std::size_t>(std::clamp(f, 1, 4) - 1)];
    const bool firstOrder = g <= 2;
    const int slot2 = firstOrder ? row.slot2First : row.slot4First;
    const int slot4 = firstOrder ? row.slot4First : row.slot2First;
    return DecorativeCrib {common::CardNumber(row.startCard),
        {common::CardNumber(row.jack),
            common::CardNumber(slot2),
            common::CardNumber(row.slot3),
            common::CardNumber(slot4)}};
}

} // namespace corvandel::shell
