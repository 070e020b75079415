// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel window: splash and about box, statistics, instructions, own-picture chooser.

#include "forms/Window.h"
#include "windows/Form2About.h"
#include "windows/Form2Chooser.h"
#include "windows/Form2Pictures.h"
#include "windows/Form2ScreenWatch.h"

namespace corvandel::windows {

class Form2 : public forms::Window
{
public:
    explicit Form2(forms::Desktop& desktop);

    Form2About about;
    Form2Chooser chooser;
    Form2ScreenWatch screenWatch;
    Form2Pictures pictures;
};

} // namespace corvandel::windows
