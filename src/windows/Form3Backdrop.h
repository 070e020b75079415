// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backdrop window's controls: the tile of the pattern on show and the tiler's work surface,
// the 24 decoration slots and their 40-pixel suit pictures, the skin's pattern tiles, and the
// timer of the decoration cycle. All are hidden at design; the window is pixel-scaled.

#include "forms/ControlArray.h"
#include "forms/Image.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form3Backdrop
{
    explicit Form3Backdrop(forms::Window& window);
    Form3Backdrop(const Form3Backdrop&) = delete;
    Form3Backdrop& operator=(const Form3Backdrop&) = delete;

    // The tile of the backdrop's pattern; it sizes itself to its picture.
    forms::PictureBox PixSoorce;
    // The tiler's work surface.
    forms::PictureBox picSuits;

    // The decoration slots 1..24 and the suit pictures 1..52 (13 sets of a club, a diamond, a
    // heart and a spade).
    forms::ControlArray<forms::Image> newstar;
    forms::ControlArray<forms::Image> ImgsmSuits;

    // The pattern tiles, filled by the skin.
    forms::Image Imgis4Suits;
    forms::Image ImgisThatch;
    forms::Image ImgisTessel;
    forms::Image ImgisNewThatch;
    forms::Image ImgisMarble;
    forms::Image ImgisShellFan;
    forms::Image ImgisStarNeon;
    forms::Image ImgisCasino;
    forms::Image ImgisTubeVert;
    forms::Image ImgisTubeHor;
    forms::Image ImgisVelour;
    forms::Image ImgisPlaid;

    // One step of the decoration cycle a tick; 500 ms and off at design.
    forms::Timer TimerSuits;
};

} // namespace corvandel::windows
