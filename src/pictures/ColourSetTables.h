// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables of a full skin: the colour-set draw, the ranges of the six variant picks, and from a
// set and its picks the window bar, the button with its key colours, the tubes, the velour, the
// card back, the pattern names and the tube colour names.

#include "forms/Colour.h"
#include "forms/Image.h"
#include "pictures/ColourSet.h"
#include "windows/Form3Skin.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvandel::pictures {

// A picture store of the backdrop window's skin.
using SkinPicture = forms::Image windows::Form3Skin::*;

// `SkinVariantPicks`, each 1..the range of its colour set, 0 until first drawn.
struct SkinVariantPicks
{
    int BarVariant = 0;
    int ButtonVariant = 0;
    int TubeVariant = 0;
    int VelourVariant = 0;
    int TubeFrameTagVariant = 0;
    int TubeFrameTipVariant = 0;
    bool operator==(const SkinVariantPicks&) const = default;
};

// A button row: the button picture, the key colours, and the close-box picture's name.
struct SkinButtonRow
{
    SkinPicture picture = nullptr;
    forms::Colour SkinTextColour;
    forms::Colour SkinAccentColour;
    forms::Colour panelColour;
    std::string_view exitName;
};

// `TubeColourName` and `TubeTipColourName`.
struct TubeColourNames
{
    std::string TubeColourName;
    std::string TubeTipColourName;
    bool operator==(const TubeColourNames&) const = default;
};

// The colour set of a draw 1..36: Blue has six numbers, every other set five.
[[nodiscard]] ColourSet colourSetOfDraw(int draw);
// The range of each pick: a pick is drawn 1..range.
[[nodiscard]] SkinVariantPicks variantRanges(ColourSet set);

// `FrameBarIndex` 1..13 by the bar and button picks; nothing when no rule matches.
[[nodiscard]] std::optional<int> frameBarIndexFor(ColourSet set, int BarVariant, int ButtonVariant);
// The button row of a button pick; nothing when the pick is out of the set's range.
[[nodiscard]] std::optional<SkinButtonRow> skinButtonRow(ColourSet set, int ButtonVariant);
// The vertical tube's resource name ("TUBEBLU1"); the horizontal one adds "H".
[[nodiscard]] std::optional<std::string_view> tubeName(
    ColourSet set, int TubeVariant, int FrameBarIndex);
// The velour's resource name ("BCKBLU1").
[[nodiscard]] std::optional<std::string_view> velourName(
    ColourSet set, int VelourVariant, int FrameBarIndex);
// The card back a set fixes; nothing for White, which draws one at each application.
[[nodiscard]] std::optional<int> fixedCardBackIndex(ColourSet set);
// The two tube colour names; a pick that matches no rule keeps the previous name.
[[nodiscard]] TubeColourNames tubeColourNames(ColourSet set,
    int TubeFrameTagVariant,
    int TubeFrameTipVariant,
    int FrameBarIndex,
    const TubeColourNames& previous);

// The resource names of the skin's pattern tiles.
struct SkinPatternNames
{
    std::string ImgMainPlaid;
    std::string ImgMainSuits;
    std::string ImgPlyrzMarble;
    std::string ImgPlyrzTessel;
    std::string ImgMainCasino;
    std::string ImgMainShell;
    std::string ImgMainNeon;
    std::string ImgMainThatch;
    std::string ImgPlyrzThatch;
    bool operator==(const SkinPatternNames&) const = default;
};

// The shell-fan suffix ("2C") of a number draw 1..3 and a letter draw 1..4.
[[nodiscard]] std::string shellFanSuffix(int numberDraw, int letterDraw);
// The star-neon variant of a draw 1..6: 1 for 1..3, 2 for 4..6.
[[nodiscard]] int starNeonVariant(int draw);
[[nodiscard]] SkinPatternNames skinPatternNames(
    ColourSet set, std::string_view shellFanSuffix, int starNeonVariant);
// The white velour of a draw 1..3: "BCKWHT1".."BCKWHT3".
[[nodiscard]] std::string whiteVelourName(int draw);

} // namespace corvandel::pictures
