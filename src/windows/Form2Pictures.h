// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel window's hidden picture stores that the game table copies from: the thermometer
// columns and bulbs of each peg colour and the ten digits of the big count display.

#include "forms/ControlArray.h"
#include "forms/Image.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form2Pictures
{
    explicit Form2Pictures(forms::Window& w);
    Form2Pictures(const Form2Pictures&) = delete;
    Form2Pictures& operator=(const Form2Pictures&) = delete;

    forms::ControlArray<forms::Image> ImgThermoBar; // 1..8 by peg colour
    forms::ControlArray<forms::Image> ImgThermoBulb; // 1..8 by peg colour
    forms::ControlArray<forms::Image> ImgPtsPix; // 0..9, the digits of the count set in use
};

} // namespace corvandel::windows
