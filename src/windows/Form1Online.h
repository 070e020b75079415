// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's timers of online play, all stopped at design: the resend of an unanswered
// game message, the waits for the peer's data, the player's move countdown, the watch on a silent
// peer, and the settling of each link end's arrivals.

#include "forms/Timer.h"

namespace corvandel::forms {
class Window;
}

namespace corvandel::windows {

struct Form1Online
{
    explicit Form1Online(forms::Window& window);
    Form1Online(const Form1Online&) = delete;
    Form1Online& operator=(const Form1Online&) = delete;

    forms::Timer TimerConfirmSent; // 15000 ms
    forms::Timer TimerNeedData; // 3000 ms
    forms::Timer Timer2PyrLimit; // 1000 ms
    forms::Timer TimerPeerWatch; // 1000 ms
    forms::Timer TimerReadClient; // 300 ms
    forms::Timer TimerReadServer; // 300 ms
};

} // namespace corvandel::windows
