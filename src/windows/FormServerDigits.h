// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listening window's digit banks: the ten digits 0..9 of each colour of the big count
// display, from which a new match copies one set.

#include "forms/ControlArray.h"
#include "forms/Image.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct FormServerDigits
{
    explicit FormServerDigits(forms::Window& w);
    FormServerDigits(const FormServerDigits&) = delete;
    FormServerDigits& operator=(const FormServerDigits&) = delete;

    forms::ControlArray<forms::Image> ImgNumBlue; // each 0..9
    forms::ControlArray<forms::Image> ImgNumGreen;
    forms::ControlArray<forms::Image> ImgNumOrng;
    forms::ControlArray<forms::Image> ImgNumPink;
    forms::ControlArray<forms::Image> ImgNumPurple;
    forms::ControlArray<forms::Image> ImgNumRed;
    forms::ControlArray<forms::Image> ImgNumWhite;
    forms::ControlArray<forms::Image> ImgNumGold;
};

} // namespace corvandel::windows
