// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The utility window's picture bank: the 52 card faces of the loaded pack (each keeping its card's
// rank and English suit word), the spare face slot, and the crib-pile pictures of each card back.

#include "forms/ControlArray.h"
#include "forms/Image.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct FrmPeriodBank
{
    explicit FrmPeriodBank(forms::Window& w);
    FrmPeriodBank(const FrmPeriodBank&) = delete;
    FrmPeriodBank& operator=(const FrmPeriodBank&) = delete;

    // 1..52 by card number: Tag the rank "1".."13", ToolTipText the suit word ("Spades", ...);
    // 0 the spare slot of single faces.
    forms::ControlArray<forms::Image> img_Card;
    // The crib piles of card backs 0..8 (0 the user's own picture): of the first two throws, and
    // of all four.
    forms::ControlArray<forms::Image> ImgCribPix2;
    forms::ControlArray<forms::Image> ImgCribPix;
};

} // namespace corvandel::windows
