// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real time for the timers of the program.

#include "forms/Clock.h"

#include <chrono>

namespace corvandel::forms::qt {

class SteadyClock final : public Clock
{
public:
    SteadyClock();

    Milliseconds now() const override;

private:
    std::chrono::steady_clock::time_point m_start;
};

} // namespace corvandel::forms::qt
