// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the timers: fires each armed timer when its countdown ends, in time order, and re-arms it
// at its interval. The program drives it on real time; tests advance a virtual clock by hand.

#include "forms/Clock.h"

#include <cstdint>
#include <map>
#include <utility>

namespace corvandel::forms {

class Timer;

class Scheduler
{
public:
    explicit Scheduler(Clock& clock);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    Milliseconds now() const { return m_clock.now(); }
    bool isArmed(const Timer& timer) const;

    // Fires every timer due by the clock's present time.
    void runDue();
    // Virtual time only: moves the clock on by the given time, firing the timers due on the way,
    // each with the clock showing its due time.
    void advance(Milliseconds duration);

    // Used by Timer: (re)starts a countdown or drops it.
    void arm(Timer& timer, Milliseconds interval);
    void disarm(Timer& timer);

private:
    struct DueKey
    {
        Milliseconds due;
        std::uint64_t order; // ties fire in the order they were armed
        auto operator<=>(const DueKey&) const = default;
    };

    void fireEarliestDueBy(Milliseconds limit);

    Clock& m_clock;
    VirtualClock* m_virtualClock = nullptr;
    std::map<DueKey, Timer*> m_queue;
    std::map<const Timer*, DueKey> m_keys;
    std::uint64_t m_nextOrder = 0;
};

} // namespace corvandel::forms
