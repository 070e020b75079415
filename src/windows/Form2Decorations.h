// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel window's 60-pixel suit pictures 1..52 (13 sets of a club, a diamond, a heart and a
// spade), which the backdrop's larger decorations show. Hidden at design.

#include "forms/ControlArray.h"
#include "forms/Image.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form2Decorations
{
    explicit Form2Decorations(forms::Window& window);
    Form2Decorations(const Form2Decorations&) = delete;
    Form2Decorations& operator=(const Form2Decorations&) = delete;

    forms::ControlArray<forms::Image> Imgsm1;
};

} // namespace corvandel::windows
