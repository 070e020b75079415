// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chances and tables of the updater's look: which backdrop an opening draws, which skin
// colour its texts take over that backdrop, and which card-suit picture it shows.

#include "forms/Colour.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvandel::updater {

enum class UpdaterBackdrop
{
    None, // the backdrop window is not loaded: the window keeps its own backdrop
    TubesHorizontal,
    TubesVertical,
    Velour,
    Marble,
};

// The backdrop kind as the window's Tag holds it: "Tubes", "Velour", "Marble", or "".
[[nodiscard]] const char* backdropKindWord(UpdaterBackdrop backdrop);

// From d, a die of 6, and e, a die of 4 drawn only while the backdrop window is loaded.
[[nodiscard]] UpdaterBackdrop chooseBackdrop(int d, std::optional<int> e);

// Where the texts' colour comes from.
enum class TextColourSource
{
    Design, // the window's own
    SkinTextColour,
    SkinAccentColour,
    SkinPanelColour,
    TubeFrameColour,
    White,
};

struct TextColourChoice
{
    TextColourSource source = TextColourSource::Design;
    // The title and the button's label turn white as well.
    bool whiteTitleAndButton = false;
    bool operator==(const TextColourChoice&) const = default;
};

// What the tables read of the skin.
struct SkinPicks
{
    std::string_view CurrentColourSet;
    int TubeVariant = 0;
    int ButtonVariant = 0;
    forms::Colour SkinTextColour;
};

// Over the tubes: the rules for the skin's vertical tube name, the last that matches winning;
// the design colour when none does.
[[nodiscard]] TextColourChoice tubeTextColour(std::string_view tubeName, const SkinPicks& skin);

// Over the velour: `f` is a die of 4; SkinTextColour when no rule matches.
[[nodiscard]] TextColourChoice velourTextColour(
    std::string_view velourName, const SkinPicks& skin, int f);

// The die drawn for the card-suit picture of a colour set: its faces, 0 for an unknown set.
[[nodiscard]] int suitDieFaces(std::string_view colourSet);
// The suit picture 1..52 that a face of that die gives; 0 for an unknown set or face.
[[nodiscard]] int suitPictureNumber(std::string_view colourSet, int face);

// The colour set's code inside resource names ("BLU" for "Blue"); nothing for an unknown set.
[[nodiscard]] std::optional<std::string> colourSetCode(std::string_view colourSet);

} // namespace corvandel::updater
