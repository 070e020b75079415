// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's mirrors of the backdrop's 24 decoration slots: once the game window covers
// the screen, each decoration the backdrop reveals shows here at the same place. Hidden at
// design; they lie on the pixel-scaled window, beneath the play area.

#include "forms/ControlArray.h"
#include "forms/Image.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form1Decorations
{
    explicit Form1Decorations(forms::Window& window);
    Form1Decorations(const Form1Decorations&) = delete;
    Form1Decorations& operator=(const Form1Decorations&) = delete;

    forms::ControlArray<forms::Image> newstar;
};

} // namespace corvandel::windows
