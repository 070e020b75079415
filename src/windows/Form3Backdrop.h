// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backdrop window's pattern controls: the tile of the pattern on show and the skin's pattern
// tiles. All are hidden at design; the window is pixel-scaled.

#include "forms/Image.h"
#include "forms/PictureBox.h"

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
};

} // namespace corvandel::windows
