// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skin's values under their given names: the colour set and its picks, the skin record, the
// derived colours, the backgrounds on show, the tiler's requests and progress, the button glow
// and the highlight shade. Values the game keeps in hidden controls' Tags are members here.

#include "forms/Colour.h"
#include "forms/Picture.h"
#include "pictures/ColourSet.h"
#include "pictures/ColourSetTables.h"
#include "pictures/DerivedSkinColours.h"

#include <optional>
#include <string>

namespace corvandel::pictures {

struct SkinState
{
    // The applied colour set; none before the first skin.
    std::optional<ColourSet> CurrentColourSet;
    // The start-up skin's set until the first application takes it.
    std::optional<ColourSet> PreChosenColourSet;
    // The set that the stored picks belong to.
    std::optional<ColourSet> SavedColourSet;
    SkinVariantPicks picks;

    // The skin record.
    int CardBackIndex = 0;
    int FrameBarIndex = 0;
    forms::PicturePtr SkinButtonPicture;
    forms::Colour SkinTextColour;
    forms::Colour SkinAccentColour;
    forms::Colour SkinPanelColour;
    TubeColourNames tubeColours;
    SkinPatternNames patternNames;
    // The tube tiles' names (the horizontal one ends in "H"), the velour's and the close box's.
    std::string verticalTubeName;
    std::string horizontalTubeName;
    std::string velourName;
    std::string exitName;
    // The tube name and the colour-set word that the card areas' tubes and 4-suits were built
    // with.
    std::string cardAreaTubesName;
    std::string cardAreaSuitsColourSet;

    DerivedSkinColours derived;
    // The start window's small print and language link as the velour's rule chose it.
    std::optional<forms::Colour> smallPrintColour;

    // "ChangeSetColor" from the skin-style click until the backgrounds end the change.
    std::string SkinChangePending;

    // The backgrounds on show.
    std::string TableBackgroundKind;
    std::string CardAreaKind;
    std::string CardAreaPairing;
    // The deck's pattern kind: "Velour", "Tessel" or "Tubes".
    std::string deckBackdropKind;
    std::string OptionsPanelStyle;

    // The tiler's requests and progress.
    std::string TubeTilingRequest;
    std::string VelourTilingRequest;
    std::string PatternTilingRequest;
    std::string TilingJob;
    std::string TilingDoneFlag;

    // The button glow.
    std::string ButtonGlowStyle;
    int ButtonGlowBase = 0;
    std::string GlowMode;
    std::string GlowTarget;
    int GlowFrame = 0;
    int GlowDirection = 0;

    // Drawn for each show and end of game; the label's text colour before the first draw.
    forms::Colour HighlightShade = forms::colours::kBlack;
};

} // namespace corvandel::pictures
