// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start window's frame, rules and texts in the skin's start colour, its PLAY label in the
// text colour and its title icon with the skin's button.

#include "forms/Colour.h"
#include "forms/Picture.h"

namespace corvandel::windows {
struct Form1Start;
} // namespace corvandel::windows

namespace corvandel::pictures {

void colourStartWindow(windows::Form1Start& start,
    forms::Colour StartTextColour,
    forms::Colour SkinTextColour,
    const forms::PicturePtr& SkinButtonPicture);

} // namespace corvandel::pictures
