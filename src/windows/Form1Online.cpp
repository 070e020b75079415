// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form1Online.h"

#include <chrono>

namespace corvandel::windows {
namespace {

// Creates the timers of online play on the window and gives each one its interval. The helper
// disables a timer before setting its interval, so none runs until it is enabled. The intervals
// reach from 300 ms for the two read timers to 15 seconds for TimerConfirmSent.
void designOnlineTimer(forms::Timer& timer, std::chrono::milliseconds interval)
{
    timer.setEnabled(false);
    timer.setInterval(interval);
}

} // namespace

Form1Online::Form1Online(forms::Window& window)
    : TimerConfirmSent(window, "TimerConfirmSent")
    , TimerNeedData(window, "TimerNeedData")
    , Timer2PyrLimit(window, "Timer2PyrLimit")
    , TimerPeerWatch(window, "TimerPeerWatch")
    , TimerReadClient(window, "TimerReadClient")
    , TimerReadServer(window, "TimerReadServer")
{
    using std::chrono::milliseconds;
    designOnlineTimer(TimerConfirmSent, milliseconds {15000});
    designOnlineTimer(TimerNeedData, milliseconds {3000});
    designOnlineTimer(Timer2PyrLimit, milliseconds {1000});
    designOnlineTimer(TimerPeerWatch, milliseconds {1000});
    designOnlineTimer(TimerReadClient, milliseconds {300});
    designOnlineTimer(TimerReadServer, milliseconds {300});
}

} // namespace corvandel::windows
