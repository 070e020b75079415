// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The peg colours: the colour value of each of the eight peg pictures, and the rule that gives
// the computer a colour that contrasts with the player's.

#include "forms/Colour.h"

namespace corvandel::layout {

inline constexpr int kPegColourCount = 8;

// `PegColourTable`: the colour of peg colour 1..8.
[[nodiscard]] forms::Colour PegColourTable(int pegColour);

// How many faces the die of `PegColourRule` has for a player colour 1..8.
[[nodiscard]] int pegColourRuleFaces(int playerColour);

// `PegColourRule`: the computer's colour for the player's colour and a draw of 1..faces. Listed
// draws are replaced so that no colour too close to the player's comes out; a result outside
// 1..8 becomes the player's colour, and the player's own colour becomes the next one.
[[nodiscard]] int PegColourRule(int playerColour, int draw);

} // namespace corvandel::layout
