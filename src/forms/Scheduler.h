// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the timers: fires each armed timer when its countdown ends, in time order, and re-arms it
// at its interval. The program drives it on real time, waking only when the next timer is due;
// tests advance a virtual clock by hand.

#include "forms/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace corvandel::forms {

class Timer;

class Scheduler
{
public:
    // Real time: a timer that fell behind (a long handler) ticks once, not in a burst.
    explicit Scheduler(Clock& clock);
    // Virtual time, moved on only by advance(): every tick falls due, however far it moves.
    explicit Scheduler(VirtualClock& clock);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    Milliseconds now() const { return m_clock.now(); }
    bool runsOnVirtualTime() const { return m_virtualClock != nullptr; }
    bool isArmed(const Timer& timer) const;
    // When the earliest armed timer is due; none while no timer is armed.
    std::optional<Milliseconds> nextDue() const;

    // Fires every timer due by the clock's present time.
    void runDue();
    // Virtual time only: moves the clock on by the given time, firing the timers due on the way,
    // each with the clock showing its due time.
    void advance(Milliseconds duration);

    // Told whenever nextDue() changes, so the program can aim its one wake-up at it.
    void setNextDueListener(std::function<void()> listener);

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

    Scheduler(Clock& clock, VirtualClock* virtualClock);
    void fireEarliestDueBy(Milliseconds limit);
    void enqueue(Timer& timer, Milliseconds due);
    // Tells the listener when the earliest due time is no longer `before`.
    void nextDueMayHaveChanged(std::optional<Milliseconds> before);

    Clock& m_clock;
    // Set only for virtual time.
    VirtualClock* m_virtualClock;
    std::map<DueKey, Timer*> m_queue;
    std::map<const Timer*, DueKey> m_keys;
    std::uint64_t m_nextOrder = 0;
    std::function<void()> m_nextDueListener;
};

} // namespace corvandel::forms
