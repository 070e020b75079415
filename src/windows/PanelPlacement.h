// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window that stands over the game window goes: centred over the player's hand, or
// centred on the play area, wherever the game window stands on the screen.

#include "forms/Units.h"

namespace corvandel::windows {

class Form1;

// `CentrePanelOnHand`: the place of a window of `size` whose centre lies over the centre of the
// player's hand frame, and half way down a screen `screenHeight` high.
[[nodiscard]] forms::Point CentrePanelOnHand(
    const Form1& form1, forms::Size size, forms::Pixels screenHeight);

// The place of a window of `size` centred across the play area, and half way down the screen.
[[nodiscard]] forms::Point centrePanelOnPlayArea(
    const Form1& form1, forms::Size size, forms::Pixels screenHeight);

} // namespace corvandel::windows
