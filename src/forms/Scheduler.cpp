// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Scheduler.h"

#include "forms/Timer.h"

#include <cassert>

namespace corvandel::forms {

Scheduler::Scheduler(Clock& clock)
    : Scheduler(clock, nullptr)
{ }

Scheduler::Scheduler(VirtualClock& clock)
    : Scheduler(clock, &clock)
{ }

Scheduler::Scheduler(Clock& clock, VirtualClock* virtualClock)
    : m_clock(clock)
    , m_virtualClock(virtualClock)
{ }

Scheduler::~Scheduler()
{
    assert(m_queue.empty() && "timers must not outlive their scheduler");
}

bool Scheduler::isArmed(const Timer& timer) const
{
    return m_keys.contains(&timer);
}

std::optional<Milliseconds> Scheduler::nextDue() const
{
    if (m_queue.empty()) {
        return std::nullopt;
    }
    return m_queue.begin()->first.due;
}

void Scheduler::runDue()
{
    const auto before = nextDue();
    const Milliseconds limit = m_clock.now();
    while (!m_queue.empty() && m_queue.begin()->first.due <= limit) {
        fireEarliestDueBy(limit);
    }
    nextDueMayHaveChanged(before);
}

void Scheduler::advance(Milliseconds duration)
{
    assert(m_virtualClock != nullptr && "advance() needs virtual time");
    const Milliseconds target = m_virtualClock->now() + duration;
    while (!m_queue.empty() && m_queue.begin()->first.due <= target) {
        m_virtualClock->setNow(std::max(m_virtualClock->now(), m_queue.begin()->first.due));
        fireEarliestDueBy(target);
    }
    m_virtualClock->setNow(target);
}

void Scheduler::setNextDueListener(std::function<void()> listener)
{
    m_nextDueListener = std::move(listener);
}

void Scheduler::arm(Timer& timer, Milliseconds interval)
{
    assert(interval > Milliseconds {0});
    const auto before = nextDue();
    if (const auto found = m_keys.find(&timer); found != m_keys.end()) {
        m_queue.erase(found->second);
        m_keys.erase(found);
    }
    enqueue(timer, m_clock.now() + interval);
    nextDueMayHaveChanged(before);
}

void Scheduler::disarm(Timer& timer)
{
    const auto found = m_keys.find(&timer);
    if (found == m_keys.end()) {
        return;
    }
    const auto before = nextDue();
    m_queue.erase(found->second);
    m_keys.erase(found);
    nextDueMayHaveChanged(before);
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
        next = m_clock.now() + timer.interval();
    }
    enqueue(timer, next);
    timer.fire();
}

void Scheduler::enqueue(Timer& timer, Milliseconds due)
{
    const DueKey key {due, m_nextOrder++};
    m_queue.emplace(key, &timer);
    m_keys.emplace(&timer, key);
}

void Scheduler::nextDueMayHaveChanged(std::optional<Milliseconds> before)
{
    if (m_nextDueListener && nextDue() != before) {
        m_nextDueListener();
    }
}

} // namespace corvandel::forms
