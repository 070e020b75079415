// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form2ScreenWatch.h"

#include <chrono>

namespace corvandel::windows {

// Creates the timer on the window and sets its interval to 30000 ms, half a minute.
Form2ScreenWatch::Form2ScreenWatch(forms::Window& w)
    : TimerEcran(w, "TimerEcran")
{
    using namespace std::chrono_literals;
    TimerEcran.setInterval(30000ms);
}

} // namespace corvandel::windows
