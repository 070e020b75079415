// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window layout's own values under their given names: the screen and what it decides,
// the window's mode, the backdrop words, the sides' peg colours, and the status pulse.

#include "forms/Colour.h"
#include "forms/Units.h"
#include "layout/PulseColours.h"
#include "layout/PulseWords.h"

#include <string>

namespace corvandel::layout {

struct LayoutState
{
    // The screen in pixels at the last measure, and what it decides.
    forms::Pixels ScreenWidthPx;
    forms::Pixels ScreenHeightPx;
    // The play area is 1024 x 768 (else 800 x 600).
    bool LargeLayout = false;
    // The backdrop shows around the play area.
    bool ScreenHasMargin = false;

    // "" at start, "Agree" once the terms are accepted, "Play" once PLAY has laid the game
    // window out; it never goes back.
    std::string MainWindowMode;

    // "ON" or "OFF": whether the backdrop's decorations cycle.
    std::string BackdropOn = "ON";
    // "Pix" until PLAY: the tiler redraws the backdrop pattern while it is not "".
    std::string SplashBackdropFlag = "Pix";
    // The `PatternKind` word of the backdrop's pattern ("4-Suits", "Thatch", ..., "Velour").
    std::string BackdropKind;

    // The sides' peg colours 1..8 (0 before PLAY draws them), and `PegColourStore`: their colour
    // values, which the bar boards are painted with.
    int PlayerPegColour = 0;
    int ComputerPegColour = 0;
    forms::Colour PegColourStorePlayer;
    forms::Colour PegColourStoreComputer;

    // The status pulse.
    layout::PulseTarget PulseTarget = layout::PulseTarget::None;
    layout::PulseKeep PulseKeep = layout::PulseKeep::None;
    PulseColour PulseColourName = PulseColour::None;
    layout::PulseState PulseState = layout::PulseState::None;
    layout::PulseDirection PulseDirection = layout::PulseDirection::None;
    // 0 full colour, rising to 200 or a little above, palest.
    int PulseLevel = 0;
    // 1..6, drawn at each pulse start: the fall and rise steps.
    int PulseSpeedPattern = 1;
    // The times the level has stood at 0 since the start.
    int PulseCount = 0;
};

} // namespace corvandel::layout
