// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel window: splash and about box, statistics, instructions, own-picture chooser.

#include "forms/Window.h"

namespace corvandel::windows {

class Form2 : public forms::Window
{
public:
    explicit Form2(forms::Desktop& desktop);
};

} // namespace corvandel::windows
