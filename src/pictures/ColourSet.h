// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven colour sets of the skins, their words, and the colour codes that resource names are
// built with.

#include <array>
#include <optional>
#include <string_view>

namespace corvandel::pictures {

enum class ColourSet
{
    Blue,
    Gold,
    Green,
    Orange,
    Pink,
    Purple,
    White,
};

inline constexpr std::array<ColourSet, 7> kColourSets {ColourSet::Blue,
    ColourSet::Gold,
    ColourSet::Green,
    ColourSet::Orange,
    ColourSet::Pink,
    ColourSet::Purple,
    ColourSet::White};

// "Blue", "Gold", "Green", "Orange", "Pink", "Purple", "White".
[[nodiscard]] std::string_view colourSetWord(ColourSet set);
// The set of a word written exactly so; nothing for "" or any other word.
[[nodiscard]] std::optional<ColourSet> colourSetFromWord(std::string_view word);
// The word of a set, "" for none.
[[nodiscard]] std::string_view colourSetWord(std::optional<ColourSet> set);

// `SkinColourCode`: "BLU", "GOLD", "GRN", "ORNG", "PINK", "PPL", "WHT".
[[nodiscard]] std::string_view SkinColourCode(ColourSet set);
// The same in the board families, where Blue is "BLUE".
[[nodiscard]] std::string_view boardColourCode(ColourSet set);
// `CardBackColourCode` of a card back 0..8: "WHT", "BLU", "GRN", "ORNG", "PINK", "PPL", "RED",
// "SKY", "YLW" ("BLUE" for 1 in the board families); "" outside 0..8.
[[nodiscard]] std::string_view CardBackColourCode(int CardBackIndex, bool boardFamily);

} // namespace corvandel::pictures
