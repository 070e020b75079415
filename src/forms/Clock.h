// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time that timers run on: real time in the program, a hand-advanced virtual time in tests.

#include <chrono>

namespace corvandel::forms {

using Milliseconds = std::chrono::milliseconds;

class Clock
{
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // Time since an arbitrary start; never goes back.
    virtual Milliseconds now() const = 0;
};

// Time that moves only when the scheduler advances it.
class VirtualClock final : public Clock
{
public:
    Milliseconds now() const override { return m_now; }
    void setNow(Milliseconds now);

private:
    Milliseconds m_now {0};
};

} // namespace corvandel::forms
