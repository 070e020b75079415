// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resource name of a board style's picture.

#include <string>
#include <string_view>

namespace corvandel::shell {

// `BoardPictureName`: styles 1 and 3 by game length and colour set ("BOARDSPIX3-61-GRN"), 2, 4, 5
// and 6 by game length ("BOARDSPIX5-121"), 7 and 8 by card back ("BOARDSPIX83"), 9 to 12 alone
// ("BOARDSPIX11"); "" for a style outside 1..12.
[[nodiscard]] std::string BoardPictureName(
    int BoardStyle, bool SpeedGame, std::string_view CurrentColourSet, int CardBackIndex);

} // namespace corvandel::shell
