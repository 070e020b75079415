// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Clock.h"

#include <cassert>

namespace corvandel::forms {

// Sets the virtual time; an equal time is accepted, an earlier one fails the assertion.
void VirtualClock::setNow(Milliseconds now)
{
    assert(now >= m_now);
    m_now = now;
}

} // namespace corvandel::forms
