// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backdrop window: black, behind the main window, covering the screen.

#include "forms/Window.h"
#include "windows/Form3Backdrop.h"
#include "windows/Form3Skin.h"

namespace corvandel::windows {

class Form3 : public forms::Window
{
public:
    explicit Form3(forms::Desktop& desktop);

    Form3Backdrop backdrop;
    Form3Skin skin;
};

} // namespace corvandel::windows
