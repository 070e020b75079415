// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/SchedulerDriver.h"

#include "forms/Scheduler.h"

#include <algorithm>

namespace corvandel::forms::qt {

SchedulerDriver::SchedulerDriver(Scheduler& scheduler)
    : m_scheduler(scheduler)
{
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_wakeUp, &QTimer::timeout, this, [this] { wake(); });
    m_scheduler.setNextDueListener([this] { aim(); });
    aim();
}

SchedulerDriver::~SchedulerDriver()
{
    m_scheduler.setNextDueListener({});
    m_wakeUp.stop();
}

std::optional<int> SchedulerDriver::aimedInMs() const
{
    if (!m_wakeUp.isActive()) {
        return std::nullopt;
    }
    return m_wakeUp.interval();
}

void SchedulerDriver::aim()
{
    const auto due = m_scheduler.nextDue();
    if (!due) {
        m_wakeUp.stop();
        return;
    }
    // The clock counts whole milliseconds: a wait of (due - now) ends at or after the due time.
    const auto wait = std::max<long long>(0, (*due - m_scheduler.now()).count());
    m_wakeUp.start(static_cast<int>(std::min<long long>(wait, 24LL * 3600 * 1000)));
}

// A tick may wait in a nested event loop (a page fetch): the timers re-aimed during it keep the
// others ticking meanwhile.
void SchedulerDriver::wake()
{
    m_scheduler.runDue();
    aim();
}

} // namespace corvandel::forms::qt
