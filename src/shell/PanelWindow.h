// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the panel window's screens share: showing one panel of the window and hiding the others,
// and placing the window over the game window, centred over the player's hand or on the play
// area.

#include "forms/Units.h"

namespace corvandel::forms {
class Frame;
} // namespace corvandel::forms

namespace corvandel::windows {
class Form1;
class Form2;
} // namespace corvandel::windows

namespace corvandel::shell {

// Hides every panel (frame) of the panel window but `keep`.
void hideOtherPanels(windows::Form2& form2, const forms::Frame& keep);

// `CentrePanelOnHand`: the place of a window of `size` whose centre lies over the centre of the
// player's hand frame, and half way down a screen `screenHeight` high.
[[nodiscard]] forms::Point CentrePanelOnHand(
    const windows::Form1& form1, forms::Size size, forms::Pixels screenHeight);

// The place of a window of `size` centred across the play area, wherever the play area stands
// on the screen, and half way down the screen.
[[nodiscard]] forms::Point centrePanelOnPlayArea(
    const windows::Form1& form1, forms::Size size, forms::Pixels screenHeight);

} // namespace corvandel::shell
