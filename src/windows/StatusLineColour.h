// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's status line `Lblinfo2` lies along the middle of the bottom bar: every colour
// it takes, from its first message on, is the colour nearest to it that reads on that bar.

#include "forms/Colour.h"

namespace corvandel::windows {

class Form1;

// `wanted`, or the colour nearest to it that reads on the bar now.
void colourStatusLine(Form1& form1, forms::Colour wanted);
// The same colour without setting it, for a colour the line takes later.
[[nodiscard]] forms::Colour statusLineColour(const Form1& form1, forms::Colour wanted);

} // namespace corvandel::windows
