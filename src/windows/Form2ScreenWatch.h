// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel window's 30-second screen-size check, running from the start to the end.

#include "forms/Timer.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form2ScreenWatch
{
    explicit Form2ScreenWatch(forms::Window& w);

    forms::Timer TimerEcran;
};

} // namespace corvandel::windows
