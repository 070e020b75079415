// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight secondary colours of a skin, each one of its three key colours (or, for some White
// skins, a dark grey), chosen by the colour set, the button, the bar, the board and a few 50/50
// draws.

#include "forms/Colour.h"
#include "pictures/ColourSet.h"

#include <optional>
#include <string>

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::pictures {

struct DerivedSkinColours
{
    forms::Colour TubeFrameColour;
    forms::Colour BoardLabelColour;
    forms::Colour TitleColour;
    forms::Colour StartTextColour;
    forms::Colour StatsTextColour;
    forms::Colour VersionLabelColour;
    forms::Colour HighlightsPanelColour;
    forms::Colour AnnounceColour;
    // "BackChoiceOne" or "BackChoiceTwo", "" before the first full derivation.
    std::string highlightsScheme;
    bool operator==(const DerivedSkinColours&) const = default;
};

struct SkinColourInputs
{
    // None before the first colour set is applied.
    std::optional<ColourSet> CurrentColourSet;
    int ButtonVariant = 0;
    int FrameBarIndex = 0;
    int BoardStyle = 0;
    forms::Colour SkinTextColour;
    forms::Colour SkinAccentColour;
    forms::Colour SkinPanelColour;
    // A board change renews only the tube-frame and board-label colours.
    bool boardOnly = false;
};

// The colours derived from the inputs; a colour that no table row gives keeps its previous value.
[[nodiscard]] DerivedSkinColours DeriveSkinColours(
    const SkinColourInputs& inputs, const DerivedSkinColours& previous, platform::Random& random);

} // namespace corvandel::pictures
