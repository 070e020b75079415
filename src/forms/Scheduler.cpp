// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Scheduler.h"

#include "forms/Timer.h"

#include <cassert>

namespace corvandel::forms {

// An owner that holds its clock as a plain Clock (the App) still gets advance() on a virtual one.
Scheduler::Scheduler(Clock& clock)
    : m_clock(clock)
    , m_virtualClock(dynamic_cast<VirtualClock*>(&clock))
{ }

Scheduler::~Scheduler()
{
    assert(m_queue.empty() && "timers must not outlive their scheduler");
}

bool Scheduler::isArmed(const Timer& timer) const
{
    return m_keys.contains(&timer);
}

void Scheduler::runDue()
{
    const Milliseconds limit = m_clock.now();
    while (!m_queue.empty() && m_queue.begin()->first.due <= limit) {
        fireEarliestDueBy(limit);
    }
}

void Scheduler::advance(Milliseconds duration)
{
    assert(m_virtualClock != nullptr && "advance() needs a virtual clock");
    const Milliseconds target = m_virtualClock->now() + duration;
    while (!m_queue.empty() && m_queue.begin()->first.due <= target) {
        m_virtualClock->setNow(std::max(m_virtualClock->now(), m_queue.begin()->first.due));
        fireEarliestDueBy(target);
    }
    m_virtualClock->setNow(target);
}

void Scheduler::arm(Timer& timer, Milliseconds interval)
{
    assert(interval > Milliseconds {0});
    disarm(timer);
    const DueKey key {m_clock.now() + interval, m_nextOrder++};
    m_queue.emplace(key, &timer);
    m_keys.emplace(&timer, key);
}

void Scheduler::disarm(Timer& timer)
{
    const auto found = m_keys.find(&timer);
    if (found == m_keys.end()) {
        return;
    }
    m_queue.erase(found->second);
    m_keys.erase(found);
}

void Scheduler::fireEarliestDueBy(Milliseconds limit)
{
    const auto first = m_queue.begin();
    Timer& timer = *first->second;
    const Milliseconds due = first->first.due;
    m_queue.erase(first);
    m_keys.erase(&timer);
    // Re-arm before the tick so the handler can stop the timer or change its interval.
    Milliseconds next = due + timer.interval();
    if (next <= limit && m_virtualClock == nullptr) {
        // Real time fell behind (a long handler): tick once now, not in a burst.
        next = m_clock.now() + timer.interval();
    }
    const DueKey key {next, m_nextOrder++};
    m_queue.emplace(key, &timer);
    m_keys.emplace(&timer, key);
    timer.fire();
}

} // namespace corvandel::forms
