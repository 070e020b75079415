// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two sides of a game: the local player and the computer (or the remote opponent online).

#include <optional>
#include <string_view>

namespace corvandel::common {

enum class Side
{
    None,
    Player,
    Computer
};

// "Player", "Computer", or "" for none: the words the state and the peer messages use.
std::string_view sideWord(Side side);
// Reads one of the three words exactly; none for any other text.
std::optional<Side> sideFromWord(std::string_view word);

constexpr Side otherSide(Side side)
{
    switch (side) {
    case Side::Player:
        return Side::Computer;
    case Side::Computer:
        return Side::Player;
    case Side::None:
        break;
    }
    return Side::None;
}

} // namespace corvandel::common
