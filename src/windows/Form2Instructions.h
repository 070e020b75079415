// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel window's instructions screen: three pages of pictures over a background of the
// colour set, a page label that steps through them and a close box.
//
// Units: the frame lies on the twip-scaled panel window; everything inside it is in twips.

#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"

#include <array>

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form2Instructions
{
    explicit Form2Instructions(forms::Window& w);
    Form2Instructions(const Form2Instructions&) = delete;
    Form2Instructions& operator=(const Form2Instructions&) = delete;

    // The three page pictures, page 1 first.
    std::array<forms::Image*, 3> pages();

    forms::Frame FrameInstruct;
    forms::Image ImgInstructBck;
    forms::Image ImgInstructPix1;
    forms::Image ImgInstructPix2;
    forms::Image ImgInstructPix3;
    forms::Label LblInstructPage;
    forms::Image ImgHideInstruct;
};

} // namespace corvandel::windows
