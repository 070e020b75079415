// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FrmPeriodLoading.h"

#include <chrono>

namespace corvandel::windows {

// Gives the timer its period of one second; this constructor neither enables nor disables it.
FrmPeriodLoading::FrmPeriodLoading(forms::Window& w)
    : TimerNext(w, "TimerNext")
{
    using namespace std::chrono_literals;
    TimerNext.setInterval(1000ms);
}

} // namespace corvandel::windows
