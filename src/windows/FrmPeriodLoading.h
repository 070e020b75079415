// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The utility window's one-second timer that loads the other windows in stages.

#include "forms/Timer.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct FrmPeriodLoading
{
    explicit FrmPeriodLoading(forms::Window& w);

    forms::Timer TimerNext;
};

} // namespace corvandel::windows
