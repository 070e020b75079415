// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FormServerDigits.h"

#include "forms/Window.h"

namespace corvandel::windows {

// Builds eight banks of ten digit pictures on the given window and leaves them all hidden.
FormServerDigits::FormServerDigits(forms::Window& w)
    : ImgNumBlue(w, 0, 10, "ImgNumBlue")
    , ImgNumGreen(w, 0, 10, "ImgNumGreen")
    , ImgNumOrng(w, 0, 10, "ImgNumOrng")
    , ImgNumPink(w, 0, 10, "ImgNumPink")
    , ImgNumPurple(w, 0, 10, "ImgNumPurple")
    , ImgNumRed(w, 0, 10, "ImgNumRed")
    , ImgNumWhite(w, 0, 10, "ImgNumWhite")
    , ImgNumGold(w, 0, 10, "ImgNumGold")
{
    // The list holds pointers, so the loop reaches the member banks themselves.
    for (forms::ControlArray<forms::Image>* bank : {&ImgNumBlue,
             &ImgNumGreen,
             &ImgNumOrng,
             &ImgNumPink,
             &ImgNumPurple,
             &ImgNumRed,
             &ImgNumWhite,
             &ImgNumGold}) {
        // A picture's index is its digit, and each bank was built from 0 with ten pictures.
        for (int digit = 0; digit <= 9; ++digit) {
            (*bank)[digit].setVisible(false);
        }
    }
}

} // namespace corvandel::windows
