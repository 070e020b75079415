// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/SteadyClock.h"

namespace corvandel::forms::qt {

// Counts milliseconds from this object's own construction on the monotonic clock, so changing the
// system time never moves it.
SteadyClock::SteadyClock()
    : m_start(std::chrono::steady_clock::now())
{ }

Milliseconds SteadyClock::now() const
{
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - m_start);
}

} // namespace corvandel::forms::qt
