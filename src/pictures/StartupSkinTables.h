// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables of the start-up skin: its weighted colour-set draw, its own button colours (which
// differ from the full skin's for some buttons), and the colour of the start window's small print
// over the velour. The bar, the velour and the pick ranges follow the full skin's tables.

#include "forms/Colour.h"
#include "pictures/ColourSetTables.h"

#include <optional>
#include <string_view>

namespace corvandel::pictures {

struct StartupButtonRow
{
    SkinPicture picture = nullptr;
    forms::Colour SkinTextColour;
    forms::Colour SkinAccentColour;
};

// The colour set of a draw 1..116.
[[nodiscard]] ColourSet startupColourSetOfDraw(int draw);
[[nodiscard]] std::optional<StartupButtonRow> startupButtonRow(ColourSet set, int ButtonVariant);
// The small print and the language link over the start velour: white where the text colour would
// not read on it, else the text colour.
[[nodiscard]] forms::Colour startupSmallPrintColour(
    std::string_view velourName, ColourSet set, forms::Colour SkinTextColour);

// The small print's colour once the full skin is built, over its velour: the start-up rule, and
// for a few velours the accent, panel or tube-frame colour, some by a draw 1..4.
struct SmallPrintInputs
{
    std::string_view velourName;
    ColourSet set = ColourSet::White;
    int ButtonVariant = 0;
    // The draw 1..4.
    int draw = 1;
    forms::Colour SkinTextColour;
    forms::Colour SkinAccentColour;
    forms::Colour SkinPanelColour;
    forms::Colour TubeFrameColour;
};
[[nodiscard]] forms::Colour skinSmallPrintColour(const SmallPrintInputs& inputs);

} // namespace corvandel::pictures
