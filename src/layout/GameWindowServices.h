// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What laying out the game window asks of the rooms around it: the language, the skin's card back
// and button glow, the desktop backdrop, and the thermometer pictures of the peg colours.

#include "forms/Picture.h"

namespace corvandel::layout {

class GameWindowServices
{
public:
    virtual ~GameWindowServices() = default;

    [[nodiscard]] virtual bool LanguageIsFrench() const = 0;
    // The card back in use, 0..8; PLAY draws one of 1..8 when it is none of them.
    [[nodiscard]] virtual int CardBackIndex() const = 0;
    virtual void setCardBackIndex(int CardBackIndex) = 0;
    // Stops the PLAY button's glow and gives it its still picture, when the glow runs.
    virtual void stopPlayButtonGlow() = 0;
    // Paints a new pattern over the backdrop window.
    virtual void DrawDesktopBackdrop() = 0;
    // The thermometer bulb and column pictures of a peg colour 1..8.
    [[nodiscard]] virtual forms::PicturePtr thermometerBulb(int pegColour) const = 0;
    [[nodiscard]] virtual forms::PicturePtr thermometerBar(int pegColour) const = 0;
};

} // namespace corvandel::layout
