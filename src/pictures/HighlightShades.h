// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shades of each colour set that the show and the end of a game paint a total in; a shade
// listed twice comes twice as often.

#include "forms/Colour.h"
#include "pictures/ColourSet.h"

#include <optional>
#include <span>

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::pictures {

[[nodiscard]] std::span<const forms::Colour> ShadeList(ColourSet set);
// A shade drawn evenly from the list of the set; nothing (and no draw) without a set.
[[nodiscard]] std::optional<forms::Colour> drawHighlightShade(
    std::optional<ColourSet> CurrentColourSet, platform::Random& random);

} // namespace corvandel::pictures
