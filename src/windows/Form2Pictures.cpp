// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form2Pictures.h"

#include "forms/Window.h"

namespace corvandel::windows {

// Creates eight bars and eight bulbs indexed from 1 and ten digit pictures indexed from 0, then
// hides them all, which is why the two loops have different bounds.
Form2Pictures::Form2Pictures(forms::Window& w)
    : ImgThermoBar(w, 1, 8, "ImgThermoBar")
    , ImgThermoBulb(w, 1, 8, "ImgThermoBulb")
    , ImgPtsPix(w, 0, 10, "ImgPtsPix")
{
    for (int colour = 1; colour <= 8; ++colour) {
        ImgThermoBar[colour].setVisible(false);
        ImgThermoBulb[colour].setVisible(false);
    }
    for (int digit = 0; digit <= 9; ++digit) {
        ImgPtsPix[digit].setVisible(false);
    }
}

} // namespace corvandel::windows
