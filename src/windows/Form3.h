// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backdrop window: black, behind the main window, covering the screen.

#include "forms/Window.h"

namespace corvandel::windows {

class Form3 : public forms::Window
{
public:
    explicit Form3(forms::Desktop& desktop);
};

} // namespace corvandel::windows
