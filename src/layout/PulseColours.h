// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the pulsing status message: the five pulse colours with their label colour and
// their shade at a fade level, and the choice of a colour that stands out against the skin.

#include "forms/Colour.h"

#include <optional>
#include <string_view>

namespace corvandel::layout {

// `PulseColourName`: "" (None) pulses as blue.
enum class PulseColour
{
    None,
    Blue,
    Red,
    Green,
    Yellow,
    Black,
};

[[nodiscard]] std::string_view pulseColourWord(PulseColour colour);
[[nodiscard]] std::optional<PulseColour> pulseColourFromWord(std::string_view word);

// The text colour a label takes when the colour is chosen.
[[nodiscard]] forms::Colour pulseLabelColour(PulseColour colour);
// The shade at fade level `level` (0 full colour, 200 and above palest); a negative level is 0.
[[nodiscard]] forms::Colour pulseShade(PulseColour colour, int level);
// The same fade starting from `full`, the colour that stands in for the shade at level 0 where
// that does not read on its ground; it meets the colour's own fade at the palest level.
[[nodiscard]] forms::Colour pulseShadeFrom(PulseColour colour, forms::Colour full, int level);

// The choice by the colour set ("Blue", "Gold", ...) for a draw of 1..4; nothing for a colour
// set outside the seven.
[[nodiscard]] std::optional<PulseColour> pulseColourForColourSet(
    std::string_view colourSet, int draw);

// Whether the card-area kind has a row of the background table, so that a draw is made for it.
[[nodiscard]] bool cardAreaChoosesPulseColour(std::string_view cardAreaKind);

// The choice by the card area for a draw of 1..3: `patternName` is the resource name of the
// area's pattern (or, for "4-Suits" and "Plaid", the colour-set word they were built with).
// Nothing where the table leaves the colour-set choice unchanged.
[[nodiscard]] std::optional<PulseColour> pulseColourForCardArea(std::string_view cardAreaKind,
    std::string_view patternName,
    std::string_view colourSet,
    int draw);

} // namespace corvandel::layout
